// The texts of a new game: its scripts, its tables with their columns explained, tsumugi.ini and
// the folder's README; and which of the demo generator's pictures and sounds it takes.
#include "new_game.h"

namespace {

// The raw string's delimiter is ~( to )~, so the script can hold quotes and parentheses freely,
// and its text begins right after the bracket so that the file has no empty first line. The title
// runs on into [scene1], where scene1.txt also enters. G_scene1 is set before the If, so a story
// run unlocks the replay, and a replay then leaves for scene_end instead of going on to scene 2.
// In SndPlay, bgm01 is the name that SndStop repeats later; the file played is bgm02.ogg. Labels
// named in ending.txt and scene1.txt must keep matching.
const char kMain[] = R"~(// main.txt: the story starts here (the engine's start script). UTF-8 with LF or CR LF line
// ends here in the source folder; `tsumugi-arc build` stores it as Shift-JIS (CP932) with CR LF.
// A page: the text, <KW> (wait for a click), <WinClear>. A 【name】 line names the speaker.
// Comments: // to the end of the line, or /* ... */. See docs/authoring.md.

/* ---- the opening title ---- */
<SceneSet はじまり>
<WaitIcon on>
<SystemIcon on>
<RenderSet>
<BgSetColor 0,0,0>
<UpDate Normal>
<SndPlay bgm01,bgm02.ogg,loop,,FADE,1500>
<BgSet bg_dusk.bmp>
<UpDate Cross,1000>
<WinMode ADV>
<WinPos def,def>
<MesPos def,def>
<WinFrame on>
<WinSetDsp on>
<WinClear>
はじめての物語<CR>
～ Tsumugi でつくる最初の一本 ～<KW>
<WinClear>

/* ---- scene 1: the classroom ---- */
[scene1]
<SceneSet 第一話　教室>
<BgSet bg_classroom.bmp>
<UpDate Cross,800>
<SndPlay se01,se_chime.ogg>
放課後のチャイムが鳴った。<KW>
<WinClear>
<ChrSet 0,chr_tsumugi_normal.bmp>
<ChrSetXY 0,200,0>
<UpDate Cross,600>
【紬】
「ねえ、いっしょに帰ろう？」<KW>
<WinClear>
<ChrSet 0,chr_tsumugi_smile.bmp>
<UpDate Normal>
【紬】
「今日は、ちょっと寄り道したい気分なんだ」{ハート}<KW>
<WinClear>
<ChrDel 0>
<UpDate Cross,500>
<Mov G_scene1,1>
// A replay from the recollection screen (scene.csv) ends here.
<If scene_end,g_scene_mode=1>

/* ---- scene 2: the riverbank, and a choice ---- */
[scene2]
<SceneSet 第二話　河原>
<SndPlay se02,se_door.ogg>
<BgSet bg_riverbank.bmp>
<UpDate Circle,Inside,1000>
川沿いの道に出ると、桜がもう咲いていた。<KW>
<WinClear>
<ChrSet 0,chr_tsumugi_surprise.bmp>
<ChrSetXY 0,200,0>
<UpDate Cross,600>
【紬】
「わあ、満開だね。……どうする？」<KW>
<WinClear>
// Line 0 has no label: a heading that cannot be picked. Each other line jumps to its label.
<SltDel all>
<SltAdd 0,――　どうしよう？　――>
<SltAdd 1,choice_stay,もう少し桜を見ていく>
<SltAdd 2,choice_home,まっすぐ帰る>
<SltRun>
<Jump choice_stay>

[choice_stay]
<Mov route,1>
<ChrSet 0,chr_tsumugi_smile.bmp>
<UpDate Cross,400>
【紬】
「やった！　ベンチに座ろうよ」<KW>
<WinClear>
<Jump ending_sakura,ending.txt>

[choice_home]
<Mov route,2>
<ChrSet 0,chr_tsumugi_sad.bmp>
<UpDate Cross,400>
【紬】
「……そっか。じゃあ、また明日ね」<KW>
<WinClear>
<Jump ending_home,ending.txt>

// The end of a replay: back to the recollection screen.
[scene_end]
<WinClear>
<SndStop bgm01,FADE,500>
#
)~";

// main.txt jumps to ending_sakura or ending_home by name, so renaming a label means changing both
// scripts. The first ending has to jump to the_end: running on would enter ending_home and set
// ending_no to 2 and G_ending2 to 1 as well. The second simply falls through to the_end, where
// both set G_clear. Slot 0 still holds the character from the choice, hence ChrDel before the
// ending's picture appears.
const char kEnding[] = R"~(// ending.txt: the two endings, reached by the choice in main.txt.

[ending_sakura]
<Mov ending_no,1>
<Mov G_ending1,1>
<ChrDel 0>
<BgSet ev_sakura.bmp>
<UpDate Cross,1200>
ふたりで見上げた桜は、今年いちばんきれいだった。<KW>
<WinClear>
―― エンディング１　桜の下で ――<KW>
<Jump the_end>

[ending_home]
<Mov ending_no,2>
<Mov G_ending2,1>
<ChrDel 0>
<BgSet bg_room_night.bmp>
<UpDate Cross,1200>
その夜、窓の外から、花びらが一枚だけ舞いこんできた。<KW>
<WinClear>
―― エンディング２　夜の窓辺 ――<KW>

[the_end]
<Mov G_clear,1>
<WinClear>
<SndStop bgm01,FADES,1500>
<TitleReturn>
)~";

// The jump lands on [scene1], past the title part of main.txt, so the window and wait icon
// settings made there are repeated here first. The # that ends the replay is main.txt's own, under
// scene_end, reached because g_scene_mode is 1 during a replay.
const char kScene1[] = R"~(// scene1.txt: the replay of scene 1 from the recollection screen (row 1 of scene.csv).
<WinMode ADV>
<WinFrame on>
<WinSetDsp on>
<WaitIcon on>
<Jump scene1,main.txt>
)~";

// The scripts write route, ending_no and the G_ variables, so a renamed row must be renamed there
// and, for G_scene1, in scene.csv too. The ranges matter: a third choice doing Mov route,3 would
// be clamped to 2 and look like going home, unless the maximum is raised. The lower-case g_scene_
// names do not count as globals, since case matters. The header row must stay first, or the engine
// would skip a real variable in its place.
const char kNum[] = R"~(# num.csv: the script variables (at most 1,999).
# Lines starting with # are comments for you: `tsumugi-arc build` leaves them out, since the
# engine's tables know no comments. The first other line is a header the engine skips.
# Columns: name (at most 19 bytes; case-sensitive; names starting with G_ are global: kept in
#          sys/system.dat across new games and endings), initial value, minimum, maximum
#          (every write is clamped to minimum..maximum).
name,initial,min,max
# set by the engine before the first statement: 0 a new game, 1 a replay from the recollection
g_scene_mode,0,0,1
# the replayed row of scene.csv, from 1
g_scene_no,0,0,100
# the way taken at the choice (1 stay, 2 home) and the ending reached (1, 2)
route,0,0,2
ending_no,0,0,2
# globals: an ending seen, each ending, scene 1 unlocked in the recollection
G_clear,0,0,1
G_ending1,0,0,1
G_ending2,0,0,1
G_scene1,0,0,1
)~";

// The name in the second column must equal the one between braces in the script, and the file must
// be among NewGamePictures. Here too the header is needed, as the first row is skipped.
const char kIconList[] = R"~(# iconlist.csv: the icons a text shows inline, written {name} (main.txt uses {ハート}).
# A header line first (skipped). Columns: a number (not read), the icon's name, its picture in
# Pict (25 × 25 pixels with transparency, drawn on the text's line). At most 254 icons.
no,name,file
1,ハート,icon_heart.bmp
)~";

// There is no header to skip, so a title row added here would be taken as a pair of pictures. Both
// pictures are in NewGamePictures.
const char kHighlight[] = R"~(# highlight.csv: the highlight mask of a background, for picture choices (SltMaskSet).
# No header. Columns: the picture, its mask picture (the same size; each choice is a colour of
# the mask, given to SltMaskAdd as R, G, B).
bg_room_night.bmp,hl_room_night.bmp
)~";

// Plates sit side by side, so a second speaker would take x 114 and a third x 228, still at y 260.
// The 800 pixel wide sheet has room for seven in the row, as 7 × 114 is 798.
const char kNamePlate[] = R"~(# name_plate.csv: the name plates over the message window, one per speaker.
# No header. Columns: the speaker's name as in a 【name】 line, then x, y of its 114 × 26 plate
# inside syswin.bmp (the plates of the generated syswin sit on the row at y 260, 114 apart).
紬,0,260
)~";

// The order of the rows is the order in the room. bgm17.ogg and bgm18.ogg come with the game too
// but are not listed, so the room does not offer them.
const char kBgm[] = R"~(# bgm.csv: the music room's list, in order (at most 100). No header.
# Column: a music file of Bgm.arc. The title plays BGM_01.ogg, the extra screens bgm18.ogg and
# the character profile bgm17.ogg by those names.
BGM_01.ogg
bgm02.ogg
)~";

// G_scene1 becomes 1 near the end of scene 1 in main.txt, so the replay opens once the player has
// read that far. Being a global, it stays unlocked in later new games.
const char kScene[] = R"~(# scene.csv: the recollection screen's scenes (at most 100). No header.
# Columns: the script that replays the scene (it ends with #), then up to 10 variables of num.csv;
# the scene is unlocked when any of them is 1. A row whose first column is 0 is an empty place.
scene1.txt,G_scene1
)~";

// Each row here is an entry of one picture; a row such as 0,a.bmp,0,b.bmp would be one entry
// showing two in turn. ending.txt shows ev_sakura.bmp in the first ending and bg_room_night.bmp in
// the second, so each ending unlocks one entry.
const char kCg[] = R"~(# cg.csv: the CG gallery (at most 200 rows). No header.
# Columns: pairs of a number (0) and a picture of Pict.arc, up to 20 pairs: one gallery entry
# shows its pictures in turn, and is unlocked once any of them has been shown in the story.
0,ev_sakura.bmp
0,bg_room_night.bmp
)~";

// The name comes last here but first in name_plate.csv. Both must be spelled exactly as in the
// scripts' 【紬】 lines.
const char kName[] = R"~(# name.csv: the characters' names and text colours (at most 40). No header.
# Columns: red, green, blue (0-255) of the speaker's text, then the name as in a 【name】 line.
# The option dialog lets the player change these colours.
255,200,220,紬
)~";

// tsumugi.ini knows no comments: the README tells its keys.
const char kIni[] = "ArchiveKey=TSMG\n";

// This text repeats facts held elsewhere in the code: the eight tables of NewGameTexts, the names
// in NewGamePictures, and the sounds and their WAV effects in NewGameSounds. Change it together
// with them.
const char kReadme[] = R"~(# A new Tsumugi game

This folder is the source of a game: what you edit. `tsumugi-arc build` turns it into a game
folder the engine plays:

```
tsumugi-arc build . ../mygame          # converts what changed, packs, lints
tsumugi ../mygame                      # play it
tsumugi --headless --autoplay ../mygame  # click through to the end without a window
```

| folder | what | in the game |
|---|---|---|
| `script/` | the scripts, UTF-8; the story starts in `main.txt` | `Script.arc` (Shift-JIS, CR LF) |
| `csv/` | the eight tables; `#` lines are comments, left out by the build | `Script.arc` |
| `Pict/` | pictures: PNG (with transparency) or BMP (24- or 32-bit) | `Pict.arc`, each as `NAME.bmp` |
| `Bgm/`, `Se/`, `Voice0/`, `Voice1/` | music, sound effects, voices: Ogg Vorbis, MP3 or WAV (WAV is encoded to `NAME.ogg` unless you build with `--keep-wav`) | `Bgm.arc`, `Se.arc`, `Voice0.arc`, `Voice1.arc` |
| `Movie/` | movies, played by `<MoviePlay NAME>` | `Movie/` as they are |
| `tsumugi.ini` | `ArchiveKey=` (the archives' key: the build packs with it), `SaveKey=` (8 ASCII characters) and `ReadFlagKey=` (4), which scramble the save and read-flag files; leave a key out for the engine's own | beside the archives |

Scripts and tables name pictures and sounds as they are in the game: `bg_classroom.bmp` for
`Pict/bg_classroom.png`, `se_chime.ogg` for `Se/se_chime.wav`.

## What is here

- `script/main.txt`: a title, scene 1 (the classroom), scene 2 (the riverbank) with a choice,
  which leads to one of the two endings in `script/ending.txt`. `script/scene1.txt` replays
  scene 1 from the recollection screen.
- `csv/`: every table the engine reads, each column explained in its comments.
- `Pict/`: the pictures the engine draws by their own names: the logos (`ブランドロゴ`,
  `NVAロゴ`, 800 × 600), the five title layers (`title_base001` … `005`), the title buttons
  (`Title_button`, 510 × 210: seven rows of 30 pixels, three looks of 170), the message window
  sheet (`syswin`, 800 × 320) and name plates (`namechip`), the backlog sheet (`system`), the
  window pictures (`WIN1`, `WIN_NOVEL`), the weather's petals, leaves and snow, the extra screens
  (`cgmode_*`, `kaisou_*`, `sound_*`, `profile_*`, `b01` … `b07`); then the story's backgrounds
  (`bg_*`, `ev_sakura`, 800 × 600), a character with four faces (`chr_tsumugi_*`, 400 × 600 with
  transparency) and an inline icon.
- `Bgm/`: `BGM_01.ogg` (the title), `bgm02.ogg` (the story), `bgm17.ogg` and `bgm18.ogg` (the
  extra screens). `Se/`: `se001.ogg`, `se002.ogg` (the interface's sounds) and two effects as WAV.

All of them were painted and synthesised by Tsumugi's demo generator: they are yours to keep,
change or replace. Replace a picture by saving your own under the same name (same size for the
ones the engine names). See the engine's `docs/authoring.md` for every command, table and picture.

## Checking

`tsumugi-arc build` lints the game after building and prints each finding as
`FILE:LINE: message`, pointing at the files here. `tsumugi-lint GAMEDIR` does the same on a built
game; `tsumugi --headless --autoplay=SEED GAMEDIR --dump-vars vars.txt` plays it through taking
seeded choices, and `--screenshot-line main.txt:40:shot.png` shows what line 40 shows.
)~";

}  // namespace

// Pairs each text with its path relative to the new game's folder, with forward slashes. A
// constant above reaches the game through its row here, so a new script or table needs both.
const std::vector<NewGameText>& NewGameTexts() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls get the same list.
  static const std::vector<NewGameText> texts = {
      {"README.md", kReadme},           {"tsumugi.ini", kIni},
      {"script/main.txt", kMain},       {"script/ending.txt", kEnding},
      {"script/scene1.txt", kScene1},   {"csv/num.csv", kNum},
      {"csv/iconlist.csv", kIconList},  {"csv/highlight.csv", kHighlight},
      {"csv/name_plate.csv", kNamePlate}, {"csv/bgm.csv", kBgm},
      {"csv/scene.csv", kScene},        {"csv/cg.csv", kCg},
      {"csv/name.csv", kName},
  };
  return texts;
}

// The names are the ones scripts and tables use, ending in .bmp, even where the folder's source is
// a PNG. A picture newly named in a script or table above must be added here, or the new game
// would lack it. Keep the spelling, including the capitals of WIN1.BMP.
const std::vector<std::string>& NewGamePictures() {
  static const std::vector<std::string> names = {
      // The engine's own: the message window, the backlog, the window pictures, the title.
      "syswin.bmp", "namechip.bmp", "system.bmp", "WIN1.BMP", "WIN_NOVEL.BMP", "ブランドロゴ.bmp", "NVAロゴ.bmp",
      "title_base001.bmp", "title_base002.bmp", "title_base003.bmp", "title_base004.bmp", "title_base005.bmp",
      "Title_button.bmp",
      // The weather's particles.
      "yuki.bmp", "sakura00.bmp", "sakura01.bmp", "sakura02.bmp", "midoriha00.bmp", "midoriha01.bmp",
      "midoriha02.bmp", "chaha00.bmp", "chaha01.bmp", "chaha02.bmp",
      // The extra screens: CG gallery, recollection, music room, character profile.
      "cgmode_back.bmp", "cgmode_button.bmp", "cgmode_page1.bmp", "cgmode_lock.bmp", "kaisou_back.bmp",
      "kaisou_button.bmp", "kaisou_mode_page1.bmp", "kaisou_lock.bmp", "sound_back.bmp", "sound_button.bmp",
      "sound_mode_page1_off.bmp", "sound_mode_page1_on.bmp", "sound_mode_page1_play.bmp", "profile_back.bmp",
      "profile_button.bmp", "b01.bmp", "b02.bmp", "b03.bmp", "b04.bmp", "b05.bmp", "b06.bmp", "b07.bmp",
      // The story's.
      "bg_classroom.bmp", "bg_dusk.bmp", "bg_riverbank.bmp", "bg_room_night.bmp", "hl_room_night.bmp",
      "ev_sakura.bmp", "chr_tsumugi_normal.bmp", "chr_tsumugi_smile.bmp", "chr_tsumugi_surprise.bmp",
      "chr_tsumugi_sad.bmp", "icon_heart.bmp",
  };
  return names;
}

// Each row gives the folder, the name the game uses, and whether the sound is one of the README's
// two WAV effects. Those two still carry .ogg names, because the build encodes se_chime.wav to
// se_chime.ogg and main.txt plays it under that name.
const std::vector<NewGameSound>& NewGameSounds() {
  static const std::vector<NewGameSound> sounds = {
      {"Bgm", "BGM_01.ogg", false}, {"Bgm", "bgm02.ogg", false},   {"Bgm", "bgm17.ogg", false},
      {"Bgm", "bgm18.ogg", false},  {"Se", "se001.ogg", false},    {"Se", "se002.ogg", false},
      {"Se", "se_chime.ogg", true}, {"Se", "se_door.ogg", true},
  };
  return sounds;
}
