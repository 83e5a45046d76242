// The parser side of the choice commands: text and picture choice records, the mask picture, the run byte.
#include <cstring>

#include "app/error_log.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "script/parse_internal.h"

namespace script_parse {

namespace {

// The record of `slot`, or null (logged) when the slot lies outside the fixed records.
ChoiceRecord* record(ChoiceRecord* records, int32_t count, int32_t slot, const char* command) {
  if (slot < 0 || slot >= count) {
    Log("script: %s slot %d is outside 0 to %d; ignored", command, slot, count - 1);
    return nullptr;
  }
  return &records[slot];
}

// The record of `slot` cleared and marked with its kind and slot, or null as `record` gives it.
ChoiceRecord* freshRecord(ChoiceRecord* records, int32_t count, int32_t slot, uint8_t kind, const char* command) {
  ChoiceRecord* r = record(records, count, slot, command);
  if (!r) return nullptr;
  // The whole record is wiped before reuse, so a field the command leaves unset, such as the label
  // in the short SltAdd form, reads as zero and not as the slot's earlier content.
  std::memset(r, 0, sizeof(*r));
  r->kind = kind;
  r->slot = static_cast<uint8_t>(slot);
  return r;
}

// Argument 0 is either the word "all", which zeroes the whole array, or a slot number, which
// zeroes that record alone. The word is tested first, so ArgValue only sees the number form. A
// slot outside the array is logged by `record` and nothing is changed.
void clearRecords(CGameData& data, ChoiceRecord* records, int32_t count, const char* command) {
  if (SameWord(data.command.Arg(0), "all")) {
    std::memset(records, 0, sizeof(ChoiceRecord) * static_cast<size_t>(count));
  } else if (ChoiceRecord* r = record(records, count, ArgValue(data, 0), command)) {
    std::memset(r, 0, sizeof(*r));
  }
}

}  // namespace

// Add, delete and mask commands only edit the save image and return kParseDone, even when the slot
// was rejected, so a bad slot does not stop the script.
ParseClass ParseChoiceCommand(CGameData& data, Command id) {
  SaveImage& s = data.saveImage;
  const CommandRecord& cmd = data.command;
  switch (id) {
    case Command::SltAdd: {
      ChoiceRecord* r = freshRecord(s.textChoices, ChoiceRecord::kTextChoices, ArgValue(data, 0), 0, "SltAdd");
      if (!r) return kParseDone;
      // The third argument decides the form: "2, yes, Go in" stores label "yes" and text "Go in",
      // while "2, Go in" stores the text alone and leaves the label empty.
      if (cmd.Arg(2)[0] != '\0') {
        CopyField(r->label, sizeof(r->label), cmd.Arg(1), "choice label");
        CopyField(r->text, sizeof(r->text), cmd.Arg(2), "choice text");
      } else {
        CopyField(r->text, sizeof(r->text), cmd.Arg(1), "choice text");
      }
      return kParseDone;
    }
    case Command::SltDel:
      clearRecords(data, s.textChoices, ChoiceRecord::kTextChoices, "SltDel");
      return kParseDone;
    case Command::SltMaskAdd: {
      ChoiceRecord* r = freshRecord(s.pictureChoices, ChoiceRecord::kPictureChoices, ArgValue(data, 0), 1, "SltMaskAdd");
      if (!r) return kParseDone;
      CopyField(r->label, sizeof(r->label), cmd.Arg(1), "choice label");
      // Each colour part keeps its low 8 bits: 256 becomes 0 and -1 becomes 255.
      r->red = static_cast<uint8_t>(ArgValue(data, 2));
      r->green = static_cast<uint8_t>(ArgValue(data, 3));
      r->blue = static_cast<uint8_t>(ArgValue(data, 4));
      return kParseDone;
    }
    case Command::SltMaskDel:
      clearRecords(data, s.pictureChoices, ChoiceRecord::kPictureChoices, "SltMaskDel");
      return kParseDone;
    case Command::SltMaskSet:
      CopyField(s.choiceMask, sizeof(s.choiceMask), cmd.Arg(0), "choice mask picture name");
      return kParseDone;
    case Command::SltRun:
      // Both run commands set the same flag; only the returned class tells the scene whether text
      // or picture choices are to run.
      s.choiceRun = 1;
      return kParseChoice;
    case Command::SltMaskRun:
      s.choiceRun = 1;
      return kParseMaskChoice;
    default:
      return kParseUnknown;
  }
}

}  // namespace script_parse
