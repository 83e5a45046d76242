// ChrSetEx: a character's body with an expression part drawn over it, and the redraw of the
// parts after a load.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "graphics/layer_edit.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/graphics_commands.h"
#include "script/interpreter.h"

namespace {

// Faces are painted directly onto the pixels of a character's body picture, so the covered area
// has to be saved first. Each slot has its own backup surface, 11 to 15, and an ExpressionPart
// record with the face's name and rectangle. The next ChrSetEx uses both to restore the body
// before drawing another face. RedrawExpressionParts rebuilds backup and face from the record once
// the body pictures are loaded again.
constexpr int kBackupBase = 11;  // scene surface 11 + slot keeps what the face covers

// Draws the face picture onto the body at (x, y) with the colour key, and its alpha where the
// face is not the key colour. Returns the face's size.
void DrawFace(CDirectDrawSurface& body, CDirectDrawSurface& face, int x, int y) {
  const int w = face.GetWidth(), h = face.GetHeight();
  body.Blt(x, y, w, h, &face, 0, 0, 1);
  AlphaPlane& ba = body.Alpha();
  const AlphaPlane& fa = face.Alpha();
  if (!ba.IsAllocated() || !fa.IsAllocated()) return;
  const uint8_t* pixels = face.Lock();
  if (!pixels) return;
  const int bpp = BytesPerPixel(face.PixelFormatCode());
  for (int row = 0; row < h; ++row) {
    const int by = y + row;
    if (by < 0 || by >= ba.Height()) continue;
    const uint8_t* src = fa.RowTable(row);
    uint8_t* dst = ba.RowTable(by);
    if (!src || !dst) continue;
    for (int col = 0; col < w; ++col) {
      const int bx = x + col;
      if (bx < 0 || bx >= ba.Width()) continue;
      if (col >= fa.Width()) break;  // the face's plane may be narrower than its pixels
      const uint8_t* p = pixels + static_cast<size_t>(row) * face.GetPitch() + static_cast<size_t>(col) * bpp;
      bool key = false;
      WithFormat(face.PixelFormatCode(), [&](auto traits) { key = decltype(traits)::IsKey(p); });
      if (!key) dst[bx] = src[col];
    }
  }
}

// Copies a rectangle (colour and alpha) between a body and its backup, same place in both.
void CopyArea(CDirectDrawSurface& to, CDirectDrawSurface& from, int x, int y, int w, int h) {
  // A zeroed part record has width and height 0, so restoring from it ends here.
  if (w <= 0 || h <= 0) return;
  to.Blt(x, y, w, h, &from, x, y, 0);
  if (to.Alpha().IsAllocated() && from.Alpha().IsAllocated()) to.Alpha().Blit(x, y, w, h, from.Alpha(), x, y, 0);
}

// Gives the backup the body's size, so one set of coordinates fits both. No pixels are copied yet;
// ApplyFace saves just the area it covers. The minimum of 1 avoids an empty surface.
void MakeBackup(CDirectDrawSurface& backup, const CDirectDrawSurface& body) {
  backup.ReleaseSurface();
  backup.CreateSurface(std::max(1, body.GetWidth()), std::max(1, body.GetHeight()));
  backup.Alpha().Allocate(std::max(1, body.GetWidth()), std::max(1, body.GetHeight()));
}

// Puts the face part on the body: the area under it saved, the face drawn, the record filled.
void ApplyFace(CGameMain& scene, CDirectDrawSurface& body, CDirectDrawSurface& backup, ExpressionPart& part,
               const char* faceName, const char* facePicture, int x, int y) {
  CDirectDrawSurface face;
  face.LoadSurface(facePicture, scene.Services().pictArchive);
  const int w = face.GetWidth(), h = face.GetHeight();
  // Must come before DrawFace, or the backup would hold the new face instead of the bare body.
  CopyArea(backup, body, x, y, w, h);
  if (face.HasPixels()) DrawFace(body, face, x, y);
  std::memset(part.name, 0, sizeof(part.name));
  // At most size - 1 bytes go into the zeroed field, so the name always ends in a zero.
  std::memcpy(part.name, faceName, std::min(std::strlen(faceName), sizeof(part.name) - 1));
  part.x = x;
  part.y = y;
  part.width = w;
  part.height = h;
}

}  // namespace

void ExecuteChrSetEx(CGameMain& scene) {
  CGameData& data = *scene.Services().data;
  const int32_t slot = ArgValue(data, 0);
  if (slot < 0 || slot > 4) return;
  const char* character = data.command.Arg(1);
  const char* pose = data.command.Arg(2);
  const char* faceName = data.command.Arg(3);
  const bool noFace = std::strcmp(faceName, "NULL") == 0;
  const CharacterPart* body = scene.Parts().FindBody(character, pose);
  const CharacterPart* face = noFace ? nullptr : scene.Parts().FindFace(character, pose, faceName);
  // Both lookups come before any change, so an unknown body or face leaves the layer as it was.
  if (!body || (!noFace && !face)) return;

  Layer& layer = data.saveImage.prepared.layers[slot + 1];
  ExpressionPart& part = data.saveImage.prepared.parts[slot + 1];
  CDirectDrawSurface& backup = scene.Surface(kBackupBase + slot);
  // A different body, or one without a surface, is loaded anew and its old part record dropped,
  // since that rectangle belonged to the previous picture. For the same body the saved area is put
  // back instead, which removes the current face.
  if (strcasecmp(body->picture, layer.name) != 0 || layer.slot < 0) {
    SetLayerPicture(layer, scene.Pictures(), body->picture, scene.Services().pictArchive);
    std::memset(&part, 0, sizeof(part));
    if (CDirectDrawSurface* b = scene.Pictures().Surface(layer.slot)) MakeBackup(backup, *b);
  } else if (CDirectDrawSurface* b = scene.Pictures().Surface(layer.slot)) {
    CopyArea(*b, backup, part.x, part.y, part.width, part.height);
  }
  // Looked up again because SetLayerPicture may have changed layer.slot.
  CDirectDrawSurface* bodySurface = scene.Pictures().Surface(layer.slot);
  if (!bodySurface) return;
  if (noFace) {
    // With the record empty, neither a later restore nor RedrawExpressionParts touches the bare
    // body.
    std::memset(&part, 0, sizeof(part));
    return;
  }
  ApplyFace(scene, *bodySurface, backup, part, faceName, face->picture, face->x, face->y);
}

// Expects bodies without a face on them: ApplyFace saves what it finds under the face, and that
// becomes the area restored later.
void RedrawExpressionParts(CGameMain& scene) {
  SaveImage& image = scene.Services().data->saveImage;
  for (int slot = 0; slot < 5; ++slot) {
    Layer& layer = image.prepared.layers[slot + 1];
    ExpressionPart& part = image.prepared.parts[slot + 1];
    if (part.name[0] == '\0') continue;
    CDirectDrawSurface* body = scene.Pictures().Surface(layer.slot);
    const CharacterPart* face = scene.Parts().FindFaceOfBody(layer.name, part.name);
    if (!body || !face) continue;
    CDirectDrawSurface& backup = scene.Surface(kBackupBase + slot);
    MakeBackup(backup, *body);
    // A copy is needed because ApplyFace clears part.name before copying the name in; a pointer
    // into the record would then read as empty.
    char name[32];
    std::memcpy(name, part.name, sizeof(name));
    name[31] = '\0';
    ApplyFace(scene, *body, backup, part, name, face->picture, face->x, face->y);
  }
}
