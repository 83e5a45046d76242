// The parser side of SndLoad, SndPlay and SndStop: the channel records, the page's voice, the channel calls.
#include <cstring>

#include "state/game_data.h"
#include "script/interpreter.h"
#include "script/parse_internal.h"

namespace script_parse {

// Argument 0 names the channel for all three commands, and an unknown one ends in kParseError
// before anything is touched. The channel record in the save image is updated alongside the host
// calls that act on the channel.
ParseClass ParseSoundCommand(CGameData& data, Command id) {
  SaveImage& s = data.saveImage;
  const CommandRecord& cmd = data.command;
  ScriptHost& host = data.Host();
  const int32_t ch = ScriptChannelIndex(cmd.Arg(0));
  if (ch < 0) return kParseError;
  SoundChannelRecord& record = s.channels[ch];
  switch (id) {
    case Command::SndLoad:
      host.StopChannel(data, ch);
      CopyField(record.name, sizeof(record.name), cmd.Arg(1), "sound file name");
      host.LoadByName(data, ch, record.name);
      return kParseDone;
    case Command::SndPlay: {
      const char* file = cmd.Arg(1);
      const bool loop = SameWord(cmd.Arg(2), "loop");
      const int fade = SameWord(cmd.Arg(4), "FADE") ? 1 : SameWord(cmd.Arg(4), "FADES") ? 2 : 0;
      // The fade time is evaluated only when argument 4 asks for a fade.
      const int32_t fadeTime = fade ? ArgValue(data, 5) : 0;
      if (ch >= kFirstVoiceChannel) {
        WindowText& page = s.windows[data.CurrentWindow()];
        CopyField(page.voices[ch], sizeof(page.voices[ch]), file, "voice file name");
        // The voice name is already stored with the page at this point, but the channel, its
        // volume and its record stay untouched.
        if (host.IsSkipping(data)) return kParseError;  // voices are not played while skipping
      }
      host.ApplyChannelVolume(data, ch);
      host.StopChannel(data, ch);
      record.loop = loop ? 1 : 0;
      if (loop) record.resume = 1;
      // "BUF" plays what the channel already holds, so record.name keeps the name SndLoad stored;
      // the fade arguments have no effect here.
      if (SameWord(file, "BUF")) {
        host.PlayLoaded(data, ch, loop);
      } else {
        CopyField(record.name, sizeof(record.name), file, "sound file name");
        if (fade) {
          host.FadeInPlay(data, ch, record.name, loop, fadeTime);
        } else {
          host.PlayByName(data, ch, record.name, loop);
        }
      }
      return kParseSound;
    }
    case Command::SndStop: {
      // Cleared for a fading stop as well as for an immediate one.
      record.resume = 0;
      const bool fade = SameWord(cmd.Arg(1), "FADE") || SameWord(cmd.Arg(1), "FADES");
      if (fade) {
        host.FadeOutStop(data, ch, ArgValue(data, 2));
      } else {
        host.StopChannel(data, ch);
      }
      return kParseSound;
    }
    default:
      return kParseUnknown;
  }
}

}  // namespace script_parse
