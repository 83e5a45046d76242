// The music of the demo: file names in the order of bgm.csv, with the titles the music room shows.
#pragma once

namespace demo {

struct TrackInfo {
  const char* file;
  const char* title;
};

inline constexpr TrackInfo kTracks[] = {
    {"BGM_01.ogg", "春をほどく糸"},     {"bgm02.ogg", "いつもの帰り道"}, {"bgm03.ogg", "夜の窓辺"},
    {"bgm04.ogg", "ほつれた約束"},     {"bgm05.ogg", "紬ぐ明日へ"},     {"bgm17.ogg", "ただいま"},
    {"bgm18.ogg", "思い出のアルバム"},
};

}  // namespace demo
