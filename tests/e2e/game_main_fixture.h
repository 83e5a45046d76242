// The game main scene in process on a small game built by the test: the game data, the task
// list and handlers it runs in, a back buffer, the message-window drawer and the cross-fade,
// on the virtual clock. Tests add the services they observe and start the scene.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/handler_list.h"
#include "app/mouse.h"
#include "app/task_list.h"
#include "effects/transition_cross.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/pixel_format.h"
#include "message/mes_win_draw.h"
#include "platform/clock.h"
#include "resources/archive.h"
#include "script/game_main.h"
#include "state/game_data.h"
#include "support/test_game.h"

class GameMainFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setClock(platform::makeVirtualClock(1000));
    DirectDrawManager().SetPixelFormatCode(kFormat8888);
    // The one mouse of the program starts away from every window button, wherever the test
    // before left it.
    theMouse().WndProc(nullptr, WM_MOUSEMOVE, 0, At(400, 300));
  }
  void TearDown() override {
    tasks.UnlinkAll();
    platform::setClock(platform::makeRealClock());
  }

  // Builds the game with main.txt, opens its script and picture archives and readies the data
  // (a variable "page", text speed 0); the services of the scene on the fixture's pieces.
  GameMainServices BuildGame(const std::string& script) {
    game.AddScript("main.txt", script);
    EXPECT_EQ(game.Build(), "");
    for (CArchive* a : {&scriptArc, &pictArc}) a->SetKey("TSMG");
    EXPECT_TRUE(scriptArc.Open(game.Folder() + "/Script.arc"));
    EXPECT_TRUE(pictArc.Open(game.Folder() + "/Pict.arc"));
    DirectDrawManager().SetArchive(&pictArc);
    data.scriptArchive = &scriptArc;
    data.variables.Define("page", 0, 0, 1000000);
    data.systemData.textSpeed = 0;
    back.CreateSurface(800, 600);
    TransitionContext tc;
    tc.tasks = &tasks;
    tc.handlers = &handlers;
    cross = std::make_unique<CTransitionCross>(tc);

    GameMainServices s;
    s.data = &data;
    s.tasks = &tasks;
    s.handlers = &handlers;
    s.backBuffer = &back;
    s.pictArchive = &pictArc;
    s.drawer = &drawer;
    s.transitions.cross = cross.get();
    return s;
  }

  void Frames(int n, uint32_t ms = 33) {
    for (int i = 0; i < n; ++i) {
      tasks.RunFrame();
      Sleep(ms);
    }
  }
  // A window message as the main window dispatches it (the mouse first).
  void Send(uint32_t message, WParam w = 0, LParam l = 0) {
    theMouse().WndProc(nullptr, message, w, l);
    handlers.Dispatch(nullptr, message, w, l);
  }
  static LParam At(int x, int y) { return static_cast<LParam>((y << 16) | x); }
  int Page() { return data.variables.Get("page"); }

  testsupport::TestGame game;
  CArchive scriptArc, pictArc;
  CGameData data;
  CTaskList tasks;
  CHandlerList handlers;
  CDirectDrawSurface back;
  CMesWinDraw drawer;
  std::unique_ptr<CTransitionCross> cross;
  CGameMain scene;
};
