// The voiced lines of the demo story: file, archive, speaker and the kana the speech is made from
// (the script shows the same line in kanji and kana).
#pragma once

namespace demo {

// Selects two things in voices.cpp: `voiceOf` maps it to the espeak-ng variant, pitch, speed and
// humming frequency, and `addVoices` to the archive. Tsumugi goes to "Voice0", the others to
// "Voice1". A new speaker without a case in `voiceOf` would get the neutral fallback voice.
enum class Speaker { Tsumugi, Hiyori, Teacher };

// Holds plain pointers to string literals, which live as long as the program, so entries can be
// used without copying the text.
struct VoiceLine {
  // Also becomes part of the temporary WAV name, together with the process id. It has to be
  // unique, or two lines spoken at the same time would write to the same file.
  const char* file;
  // This field alone decides voice and archive; the prefix in the file name is not looked at.
  Speaker speaker;
  // UTF-8, passed to espeak-ng as a single argument without a shell, so it needs no quoting. The
  // hummed version gives each character 0.13 seconds, punctuation included: しってたんだ。 has 7
  // characters and lasts 7 × 0.13 + 0.3 = 1.21 seconds.
  const char* kana;
};

// `addVoices` appends one recipe per entry in this order, and each recipe keeps a reference to its
// entry instead of a copy. The table must therefore outlive the recipes, which its static storage
// ensures.
inline constexpr VoiceLine kVoiceLines[] = {
    {"v_tsu_001.ogg", Speaker::Tsumugi, "おつかれさま！きょうも、いいてんきだね。"},
    {"v_tsu_002.ogg", Speaker::Tsumugi, "さくら、きれいだね。"},
    {"v_tsu_003.ogg", Speaker::Tsumugi, "もう、はやくいってよ！"},
    {"v_tsu_004.ogg", Speaker::Tsumugi, "ひより、おそいよー！"},
    {"v_tsu_005.ogg", Speaker::Tsumugi, "わっ、ひより！いつのまに！"},
    {"v_tsu_006.ogg", Speaker::Tsumugi, "ねぐせじゃないもん！これは、その、かぜのせい！"},
    {"v_tsu_007.ogg", Speaker::Tsumugi, "じゃあ、かわのむこうのはしまで、きょうそうね！"},
    {"v_tsu_008.ogg", Speaker::Tsumugi, "はあ、はあ、わたしのかち！"},
    {"v_tsu_009.ogg", Speaker::Tsumugi, "ひよりのおちゃ、ひさしぶり！"},
    {"v_tsu_010.ogg", Speaker::Tsumugi, "いっしょに、かえろう。"},
    {"v_tsu_011.ogg", Speaker::Tsumugi, "ひよりがきめていいよ。きょうは、ひよりのひだから。"},
    {"v_tsu_012.ogg", Speaker::Tsumugi, "なにをおねがいしたかは、ひみつ。"},
    {"v_tsu_013.ogg", Speaker::Tsumugi, "なつになったら、またさんにんでおよごうね！"},
    {"v_tsu_014.ogg", Speaker::Tsumugi, "ひより。はるになったら、とおくへいっちゃうんだよね。"},
    {"v_tsu_015.ogg", Speaker::Tsumugi, "わたしも！さんにんのやくそく！"},
    {"v_tsu_016.ogg", Speaker::Tsumugi, "ばか。なんで、なにもいわないの。"},
    {"v_tsu_017.ogg", Speaker::Tsumugi, "おかえり！ありがとう。だいすきだよ。"},
    {"v_tsu_018.ogg", Speaker::Tsumugi, "あのひみたいに、またはしまできょうそうしよう！"},
    {"v_tsu_019.ogg", Speaker::Tsumugi, "ひよりから、てがみがきたよ。ふたりあてだって。"},
    {"v_tsu_020.ogg", Speaker::Tsumugi, "ほどけたいとは、またむすべばいいんだよ。なんどでも。"},
    {"v_tsu_021.ogg", Speaker::Tsumugi, "べんちでおちゃにしよう。ひよりのぶんも、こっぷをだして。"},
    {"v_tsu_022.ogg", Speaker::Tsumugi, "はしまできょうそうしよう。らいねんは、さんにんで。"},
    {"v_tsu_023.ogg", Speaker::Tsumugi, "おじゃまします。おばさんが、あがっていいって。"},
    {"v_tsu_024.ogg", Speaker::Tsumugi, "あめ、やまないね。"},
    {"v_tsu_025.ogg", Speaker::Tsumugi, "あのね。これ、みせようか、ずっとまよってたの。"},
    {"v_tsu_026.ogg", Speaker::Tsumugi, "けんかして、わたしがないたときにくれたの。"},
    {"v_tsu_027.ogg", Speaker::Tsumugi, "ひよりね、らいねんのはるに、ひっこしちゃうんだって。おばさんたちがはなしてるの、きいちゃった。"},
    {"v_tsu_028.ogg", Speaker::Tsumugi, "ひよりからいってくれるまで、まとうとおもう。だから、それまでは、いつもどおりでいてね。"},
    {"v_tsu_029.ogg", Speaker::Tsumugi, "また、あしたね。"},
    {"v_tsu_030.ogg", Speaker::Tsumugi, "ごがつになったら、ふたりであいにいこうか。"},
    {"v_tsu_031.ogg", Speaker::Tsumugi, "もう、そんなかおしないの。あしたも、いつものみちでまちあわせね。"},
    {"v_hiy_001.ogg", Speaker::Hiyori, "ごめんごめん、まった？"},
    {"v_hiy_002.ogg", Speaker::Hiyori, "ずっとうしろにいたよ。つむぎのねぐせ、きょうもすごいね。"},
    {"v_hiy_003.ogg", Speaker::Hiyori, "はいはい。さんにんそろうの、ひさしぶりだね。"},
    {"v_hiy_004.ogg", Speaker::Hiyori, "ううん、なんでもない。それより、どうする？"},
    {"v_hiy_005.ogg", Speaker::Hiyori, "ふたりとも、こどもみたい。"},
    {"v_hiy_006.ogg", Speaker::Hiyori, "べんち、あいてるよ。おちゃにしよう。"},
    {"v_hiy_007.ogg", Speaker::Hiyori, "らいねんも、こうしてここにすわれたらいいな。"},
    {"v_hiy_008.ogg", Speaker::Hiyori, "ねえ、きょうはどこによりみちする？"},
    {"v_hiy_009.ogg", Speaker::Hiyori, "じゃあ、さんにんできめよう。せーのでゆびさして。"},
    {"v_hiy_010.ogg", Speaker::Hiyori, "このえきから、どこまでいけるのかな。"},
    {"v_hiy_011.ogg", Speaker::Hiyori, "わあ、すごいかぜ！ゆきがおどってる！"},
    {"v_hiy_012.ogg", Speaker::Hiyori, "しってたんだ。"},
    {"v_hiy_013.ogg", Speaker::Hiyori, "おとうさんのしごとでね。さんがつのおわりに、きたのまちへ。"},
    {"v_hiy_014.ogg", Speaker::Hiyori, "いおうとおもってた。ずっと。でも、いったら、ほんとうになっちゃうきがして。"},
    {"v_hiy_015.ogg", Speaker::Hiyori, "うん。やくそくだよ。まいとし、さくらのしたであおうね。"},
    {"v_hiy_016.ogg", Speaker::Hiyori, "いいよ、なにもいわなくて。ありがとう。"},
    {"v_hiy_017.ogg", Speaker::Hiyori, "ただいま。やくそく、まもりにきたよ。"},
    {"v_hiy_018.ogg", Speaker::Hiyori, "ことしも、べんちでおちゃにしようね。"},
    {"v_hiy_019.ogg", Speaker::Hiyori, "ほし、みにいこうよ。"},
    {"v_hiy_020.ogg", Speaker::Hiyori, "ねえ。もしも、だよ。もしもわたしが、どこかとおくのまちにいったら。"},
    {"v_hiy_021.ogg", Speaker::Hiyori, "ううん。やっぱり、なんでもない。また、あしたね。"},
    {"v_hiy_022.ogg", Speaker::Hiyori, "きたのまちはね、さくらがいっかげつおそいんだ。だからことしは、にかいおはなみができるの。"},
    {"v_sen_001.ogg", Speaker::Teacher, "はい、きょうはここまで。きをつけてかえるように。"},
    {"v_sen_002.ogg", Speaker::Teacher, "ろうかははしらない！"},
};

}  // namespace demo
