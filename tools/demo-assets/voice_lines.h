// The voiced lines of the demo story: file, archive, speaker and the kana the speech is made from
// (the script shows the same line in kanji and kana).
#pragma once

namespace demo {

enum class Speaker { Tsumugi, Hiyori, Teacher };

struct VoiceLine {
  const char* file;
  Speaker speaker;
  const char* kana;
};

inline constexpr VoiceLine kVoiceLines[] = {
    {"v_tsu_001.ogg", Speaker::Tsumugi, "おはよう！きょうも、いいてんきだね。"},
    {"v_tsu_002.ogg", Speaker::Tsumugi, "さくら、きれいだね。"},
    {"v_tsu_003.ogg", Speaker::Tsumugi, "ひより、おそいよー！"},
    {"v_tsu_004.ogg", Speaker::Tsumugi, "いっしょに、かえろう。"},
    {"v_tsu_005.ogg", Speaker::Tsumugi, "あめ、やまないね。"},
    {"v_tsu_006.ogg", Speaker::Tsumugi, "また、あしたね。"},
    {"v_tsu_007.ogg", Speaker::Tsumugi, "ありがとう。だいすきだよ。"},
    {"v_hiy_001.ogg", Speaker::Hiyori, "ごめんごめん、まった？"},
    {"v_hiy_002.ogg", Speaker::Hiyori, "ほし、みにいこうよ。"},
    {"v_hiy_003.ogg", Speaker::Hiyori, "ゆきだ！つむぎ、みて！"},
    {"v_hiy_004.ogg", Speaker::Hiyori, "やくそくだよ。"},
    {"v_sen_001.ogg", Speaker::Teacher, "はい、きょうはここまで。"},
};

}  // namespace demo
