// What the message-window drawing reaches: game data, renderer, tables, pictures of the scene.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class CArchive;
class CDirectDrawSurface;
class CGameData;
class CTextRenderer;
class CMesWinDraw;
struct IconTable;
struct NamePlateTable;

// The game scene owns the pictures and tables; the message window borrows them through this.
// Null members are simply not drawn.
struct MessageWindowContext {
  CGameData* data = nullptr;
  CTextRenderer* renderer = nullptr;
  const IconTable* icons = nullptr;
  const NamePlateTable* namePlates = nullptr;
  CDirectDrawSurface* syswin = nullptr;  // "syswin.bmp"
  CArchive* pictArchive = nullptr;       // icon pictures (null: loose files)
  CMesWinDraw* drawer = nullptr;         // typing table and picture
  // The picture in a PictureTable slot (null for −1, an unused slot or one out of range).
  std::function<CDirectDrawSurface*(int32_t slot)> slotSurface;
  // Loads a picture into a window layer (WinImage): the layer's slot takes the picture; returns
  // the slot or −1.
  std::function<int32_t(int32_t layer, const char* name)> setLayerPicture;
  // Makes a window layer a solid picture of the size with the colour and alpha; slot or −1.
  std::function<int32_t(int32_t layer, int32_t w, int32_t h, int r, int g, int b, int alpha)> setLayerColour;
  bool textChoiceShown = false;  // a text choice is on screen (no read colour then)
  bool fastSkip = false;         // the game scene's fast skip: windows are not redrawn

  // Icon pictures loaded once per name.
  std::map<std::string, std::unique_ptr<CDirectDrawSurface>> iconCache;
  CDirectDrawSurface* IconPicture(const char* name);
};
