// The colour chooser built on the dialog framework.
#include "platform/colour_dialog.h"

#include "platform/dialog.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

// Builds the colour chooser as a DialogModel and keeps its chosen swatch and three trackbars in
// step. ChooseColour fills the model, seeds it through Show and runs the modal loop; picking a
// swatch goes through OnCommand to Show, while moving a trackbar goes through OnChange, which
// rebuilds the chosen colour. The chosen swatch holds the result, and the caller's variable is
// written only after OK.
constexpr int32_t kChosen = 0, kRed = 3, kGreen = 4, kBlue = 5, kBasic = 100, kCustom = 200;

// Six rows of eight: greys, then hues at full, three-quarter and half strength, and pastels.
uint32_t BasicColour(int i) {
  static const uint8_t levels[6][8][3] = {
      {{255, 128, 128}, {255, 255, 128}, {128, 255, 128}, {0, 255, 128}, {128, 255, 255}, {0, 128, 255}, {255, 128, 192}, {255, 128, 255}},
      {{255, 0, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 64}, {0, 255, 255}, {0, 128, 192}, {128, 128, 192}, {255, 0, 255}},
      {{128, 64, 64}, {255, 128, 64}, {0, 255, 0}, {0, 128, 128}, {0, 64, 128}, {128, 128, 255}, {128, 0, 64}, {255, 0, 128}},
      {{128, 0, 0}, {255, 128, 0}, {0, 128, 0}, {0, 128, 64}, {0, 0, 255}, {0, 0, 160}, {128, 0, 128}, {128, 0, 255}},
      {{64, 0, 0}, {128, 64, 0}, {0, 64, 0}, {0, 64, 64}, {0, 0, 128}, {0, 0, 64}, {64, 0, 64}, {64, 0, 128}},
      {{0, 0, 0}, {128, 128, 0}, {128, 128, 64}, {128, 128, 128}, {64, 128, 128}, {192, 192, 192}, {64, 0, 64}, {255, 255, 255}},
  };
  // i must be 0 to 47. For example, 10 is row 1, column 2, {128, 255, 0}, which packs with red
  // lowest into 0x0000FF80.
  const uint8_t* c = levels[i / 8][i % 8];
  return static_cast<uint32_t>(c[0] | (c[1] << 8) | (c[2] << 16));
}

class ColourHandler final : public DialogHandler {
 public:
  void OnCommand(DialogModel& d, int32_t id) override {
    if (id == kDialogOk || id == kDialogCancel) {
      d.End(id);
      return;
    }
    DialogControl* c = d.Find(id);
    // Picking any swatch, basic or custom, copies its colour to the chosen one; other ids are
    // ignored.
    if (c && c->kind == ControlKind::Swatch) Show(d, c->colour);
  }
  void OnChange(DialogModel& d, int32_t id, int32_t) override {
    if (id == kChosen) {
      // The chosen swatch was set directly, so the trackbars have to be brought in line with it.
      Show(d, d.Find(kChosen)->colour);
    } else if (id >= kRed && id <= kBlue) {
      uint32_t r = static_cast<uint32_t>(d.Find(kRed)->value), g = static_cast<uint32_t>(d.Find(kGreen)->value);
      uint32_t b = static_cast<uint32_t>(d.Find(kBlue)->value);
      // Each trackbar runs from 0 to 255, so the shifted values do not overlap.
      d.Find(kChosen)->colour = r | (g << 8) | (b << 16);
    }
  }
  // Writes the model without calling OnChange, so it cannot loop back into the handler. 0x00C08040
  // gives red 64, green 128 and blue 192.
  static void Show(DialogModel& d, uint32_t colour) {
    d.Find(kChosen)->colour = colour;
    d.Find(kRed)->value = static_cast<int32_t>(colour & 0xFF);
    d.Find(kGreen)->value = static_cast<int32_t>((colour >> 8) & 0xFF);
    d.Find(kBlue)->value = static_cast<int32_t>((colour >> 16) & 0xFF);
  }
};

DialogModel ColourModel(const std::array<uint32_t, 16>& custom) {
  DialogModel d;
  d.id = 0;
  d.name = "colour";
  d.caption = sjis("色の設定");
  d.width = 420;
  d.height = 300;
  // Labels get negative ids so that Find never returns one in place of a working control.
  d.Add(MakeControl(-1, ControlKind::Static, Rect::fromSize(12, 8, 200, 18), sjis("基本色")));
  for (int i = 0; i < 48; ++i) {
    // Eight swatches to a row: i = 10 lands at x = 12 + 2 * 26 = 64, y = 28 + 22 = 50. The
    // reference from Add is used at once, since the next Add may move the controls.
    DialogControl& c = d.Add(MakeControl(kBasic + i, ControlKind::Swatch, Rect::fromSize(12 + (i % 8) * 26, 28 + (i / 8) * 22, 22, 18)));
    c.colour = BasicColour(i);
  }
  d.Add(MakeControl(-2, ControlKind::Static, Rect::fromSize(12, 164, 200, 18), sjis("作成した色")));
  for (int i = 0; i < 16; ++i) {
    DialogControl& c = d.Add(MakeControl(kCustom + i, ControlKind::Swatch, Rect::fromSize(12 + (i % 8) * 26, 184 + (i / 8) * 22, 22, 18)));
    c.colour = custom[static_cast<size_t>(i)];
  }
  d.Add(MakeControl(kChosen, ControlKind::Swatch, Rect::fromSize(236, 28, 170, 80)));
  const char* names[] = {"赤", "緑", "青"};
  for (int k = 0; k < 3; ++k) {
    d.Add(MakeControl(-3 - k, ControlKind::Static, Rect::fromSize(236, 124 + k * 30, 24, 20), sjis(names[k])));
    DialogControl& t = d.Add(MakeControl(kRed + k, ControlKind::Trackbar, Rect::fromSize(262, 122 + k * 30, 144, 20)));
    // Replaces the default maximum of 100; the minimum stays at its default of 0.
    t.maximum = 255;
  }
  d.Add(MakeControl(kDialogOk, ControlKind::Button, Rect::fromSize(226, 262, 88, 24), "OK"));
  d.Add(MakeControl(kDialogCancel, ControlKind::Button, Rect::fromSize(320, 262, 88, 24), sjis("キャンセル")));
  return d;
}

}  // namespace

bool ChooseColour(Window* owner, uint32_t& colour, const std::array<uint32_t, 16>& customColours) {
  DialogModel d = ColourModel(customColours);
  // Only the low 24 bits are colour, so the top byte is dropped before it can reach the result.
  ColourHandler::Show(d, colour & 0xFFFFFF);
  ColourHandler handler;
  if (RunModalDialog(d, handler, owner) != kDialogOk) return false;
  colour = d.Find(kChosen)->colour;
  return true;
}

}  // namespace platform
