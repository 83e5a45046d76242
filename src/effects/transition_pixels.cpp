// The drawing steps the transitions share.
#include "effects/transition_pixels.h"

namespace transition_pixels {

// The source's size sets the rectangle. A null on either side draws nothing, so the DrawFinish
// methods can call this without checks of their own.
void CopyWhole(CDirectDrawSurface* destination, CDirectDrawSurface* source) {
  if (!destination || !source) return;
  destination->Blt(0, 0, source->GetWidth(), source->GetHeight(), source, 0, 0, 0);
}

void Blend(CDirectDrawSurface& destination, int x, int y, int w, int h, CDirectDrawSurface& first,
           CDirectDrawSurface& second, int sx, int sy, int alpha) {
  if (alpha <= 0) {
    // The first picture is read at (x, y), its own place on the screen; sx and sy apply to the
    // second picture only.
    destination.Blt(x, y, w, h, &first, x, y, 0);
    return;
  }
  destination.CrossFade(x, y, w, h, &first, &second, sx, sy, alpha);
}

void RemakeWork(CDirectDrawSurface& work, int width, int height) {
  work.ReleaseSurface();
  work.CreateSurface(width, height);
}

bool MakeDibBuffer(CDirectDrawSurface& buffer, int width, int height) {
  buffer.ReleaseSurface();
  // Creation reports success as 0, and the pixels are checked as well because the other DIB
  // helpers do nothing without them.
  return buffer.CreateSurfaceWithFormat(kFormatDib, width, height) == 0 && buffer.HasPixels();
}

void ShowDib(CDirectDrawSurface* destination, CDirectDrawSurface& buffer) {
  if (!destination || !buffer.HasPixels()) return;
  // Blt serves when both sides are in DIB form; any other format goes through the converting copy.
  if (destination->PixelFormatCode() == kFormatDib) {
    destination->Blt(0, 0, buffer.GetWidth(), buffer.GetHeight(), &buffer, 0, 0, 0);
    return;
  }
  destination->CopyFromDIB(buffer);
}

void FillDib(CDirectDrawSurface& buffer, CDirectDrawSurface* source) {
  if (!source || !buffer.HasPixels()) return;
  if (source->PixelFormatCode() == kFormatDib) {
    buffer.Blt(0, 0, source->GetWidth(), source->GetHeight(), source, 0, 0, 0);
    return;
  }
  buffer.CopyFromSurface(*source);
}

void LoadMask(AlphaPlane& plane, const char* name, CArchive* archive) {
  // Freed first, so an empty name cannot leave the previous run's mask in use.
  plane.Free();
  if (name && name[0]) plane.LoadFromPicture(name, archive);
}

bool SameScreen(const CDirectDrawSurface& a, const CDirectDrawSurface& b, int w, int h) {
  // Surfaces larger than w × h pass; the sizes need only cover the area, since rows are addressed
  // by each surface's own pitch.
  return a.HasPixels() && b.HasPixels() && a.PixelFormatCode() == b.PixelFormatCode() && a.GetWidth() >= w &&
         a.GetHeight() >= h && b.GetWidth() >= w && b.GetHeight() >= h;
}

}  // namespace transition_pixels
