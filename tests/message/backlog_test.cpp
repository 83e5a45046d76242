// The backlog ring: which part of a window's text a page keeps, the ruby over it, its voice,
// and the order of the pages once the ring has wrapped.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "message/backlog.h"
#include "message/message_text.h"
#include "platform/text_codec.h"

namespace {

using platform::sjis;

struct Window {
  Window() {
    ClearPage(text);
    std::memset(&font, 0, sizeof font);
    font.width = font.height = 20;
  }
  void Append(const std::string& utf8) { AppendText(text, font, sjis(utf8).c_str(), nullptr); }
  // What the ruby command does: a record over the cells appended next.
  void AppendRuby(const std::string& base, const std::string& ruby) {
    RubyRecord& r = text.rubies[text.rubyCount++];
    std::memset(&r, 0, sizeof r);
    r.firstCell = text.cellCount;
    std::strcpy(r.text, sjis(ruby).c_str());
    r.baseLength = int32_t(sjis(base).size());
    Append(base);
  }
  // A page wait: the next page part begins after the cells so far.
  void PageWait() { text.pageFirstCell = text.cellCount; }
  WindowText text;
  FontRecord font;
};

std::string Cells(const WindowText& page) {
  std::string s;
  for (int i = 0; i < page.cellCount; ++i) s += page.cells[i].ch;
  return s;
}

TEST(Backlog, APageKeepsOnlyThePartShownAtItsPageWaitLaidOutFromTheTop) {
  auto log = std::make_unique<Backlog>();
  Window w;
  w.AppendRuby("花", "はな");
  w.Append("あい");
  w.PageWait();
  w.Append("うえ");
  w.AppendRuby("空", "そら");
  std::strcpy(w.text.speaker, "Hana");
  std::strcpy(w.text.voices[6], "v002.ogg");
  log->Add(w.text, w.font, 1);

  const BacklogEntry& e = log->At(0);
  EXPECT_EQ(e.window, 1);
  EXPECT_EQ(Cells(e.page), sjis("うえ空"));
  EXPECT_EQ(e.page.cells[0].x, 0);       // laid out again from the first cell
  EXPECT_EQ(e.page.cells[0].y, 13);      // on the first line
  EXPECT_STREQ(e.page.speaker, "Hana");
  EXPECT_EQ(PageVoice(e.page), "v002.ogg");
  // The ruby of the earlier part is left out; the page's own sits over its base, cell 2.
  ASSERT_EQ(e.page.rubyCount, 1);
  EXPECT_EQ(e.page.rubies[0].firstCell, 2);
  ASSERT_EQ(e.page.rubyGlyphCount, 2);
  EXPECT_EQ(e.page.rubyGlyphs[0].y, 0);
  EXPECT_LT(e.page.rubyGlyphs[0].x, e.page.cells[2].x + 20);
  EXPECT_GT(e.page.rubyGlyphs[1].x + 12, e.page.cells[2].x);
  EXPECT_EQ(e.page.bottom, 33);
}

TEST(Backlog, AfterAHundredPagesTheOldestGiveWay) {
  auto log = std::make_unique<Backlog>();
  EXPECT_EQ(log->Count(), 0);
  struct Case {
    int added, count, oldest, newest;
  };
  int added = 0;
  for (Case c : {Case{1, 1, 1, 1}, Case{100, 100, 1, 100}, Case{101, 100, 2, 101}, Case{250, 100, 151, 250}}) {
    for (; added < c.added; ++added) {
      Window w;
      w.Append(std::to_string(added + 1));
      log->Add(w.text, w.font, 0);
    }
    EXPECT_EQ(log->Count(), c.count) << c.added;
    EXPECT_EQ(Cells(log->At(0).page), std::to_string(c.oldest)) << c.added;
    EXPECT_EQ(Cells(log->At(c.count - 1).page), std::to_string(c.newest)) << c.added;
    EXPECT_TRUE(PageVoice(log->At(0).page).empty());
  }
  log->Clear();
  EXPECT_EQ(log->Count(), 0);
  EXPECT_EQ(log->WriteIndex(), 0);
}

TEST(Backlog, KeepingTheOldestPagesDropsTheNewerOnesAlsoAfterTheRingWrapped) {
  struct Case {
    int added, kept, oldest;
  } cases[] = {{5, 3, 1}, {130, 60, 31}, {100, 100, 1}, {4, 0, 0}};
  for (const Case& c : cases) {
    auto log = std::make_unique<Backlog>();
    for (int i = 1; i <= c.added; ++i) {
      Window w;
      w.Append(std::to_string(i));
      log->Add(w.text, w.font, 0);
    }
    log->KeepOldest(c.kept);
    ASSERT_EQ(log->Count(), c.kept) << c.added;
    if (c.kept == 0) continue;
    EXPECT_EQ(Cells(log->At(0).page), std::to_string(c.oldest)) << c.added;
    EXPECT_EQ(Cells(log->At(c.kept - 1).page), std::to_string(c.oldest + c.kept - 1)) << c.added;
    // The next page follows the kept ones.
    Window w;
    w.Append("next");
    log->Add(w.text, w.font, 0);
    EXPECT_EQ(Cells(log->At(std::min(c.kept, 99)).page), "next") << c.added;
  }
}

}  // namespace
