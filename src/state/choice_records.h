// The choice records kept in the save image: one line of a text choice or one colour of a picture choice.
#pragma once
#include <cstddef>
#include <cstdint>

// One text-choice line or one picture-choice colour (216 bytes).
struct ChoiceRecord {
  static constexpr int kTextChoices = 5;
  static constexpr int kPictureChoices = 16;
  uint8_t kind;         // 0 text choice, 1 picture choice
  uint8_t slot;         // slot number
  uint8_t zero2[32];
  char label[32];       // jump target, NUL-terminated
  char text[82];        // text shown (text choices)
  uint8_t red;          // mask colour (picture choices)
  uint8_t green;
  uint8_t blue;
  uint8_t zero151[65];
};
static_assert(sizeof(ChoiceRecord) == 216);
static_assert(offsetof(ChoiceRecord, label) == 34);
static_assert(offsetof(ChoiceRecord, text) == 66);
static_assert(offsetof(ChoiceRecord, red) == 148);
static_assert(offsetof(ChoiceRecord, zero151) == 151);
