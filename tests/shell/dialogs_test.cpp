#include <sys/inotify.h>
#include <unistd.h>

#include <QFileDialog>
#include <QListView>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTest>

#include "tests/shell/window_fixture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using test::WindowTest;
using testing::UnorderedElementsAreArray;

// Counts the times that any process opens the file, as the kernel tells them.
class OpenCounter {
 public:
  // The kernel would take successive opens for one, were there no closes between them.
  explicit OpenCounter(const fs::path& file) : events_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(events_, file.c_str(), IN_OPEN | IN_CLOSE);
  }
  ~OpenCounter() { close(events_); }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;

  // The opens since the last call.
  int Take() const {
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(events_, buffer, sizeof buffer)) > 0;) {
      for (char* event = buffer; event < buffer + size;) {
        const auto* header = reinterpret_cast<const inotify_event*>(event);
        opens += (header->mask & IN_OPEN) != 0;
        event += sizeof(inotify_event) + header->len;
      }
    }
    return opens;
  }

 private:
  int events_;
};

// What the open dialog lists once it has shown the folder and listed that many entries.
std::vector<std::string> ListingOf(QFileDialog& dialog, const fs::path& folder, int count) {
  dialog.setDirectory(folder.c_str());
  const auto* view = dialog.findChild<QListView*>("listView");
  const auto rows = [view] { return view->model()->rowCount(view->rootIndex()); };
  EXPECT_TRUE(QTest::qWaitFor([&] { return rows() == count; })) << folder << ": " << rows();
  std::vector<std::string> names;
  for (int row = 0; row < rows(); ++row) {
    names.push_back(view->model()->index(row, 0, view->rootIndex()).data().toString().toStdString());
  }
  return names;
}

TEST_F(WindowTest, TheOpenDialogReadsAHiddenListOnceForEachListing) {
  const fs::path folder = home_ / "답안";
  std::vector<std::string> names;
  for (int number = 0; number < 40; ++number) names.push_back("답안" + std::to_string(100 + number) + ".xls");
  for (const std::string& name : names) test::WriteFile(folder / name, "");
  const auto hiding = [&](int count) {
    std::string list = "없는 파일.xls\n";
    for (int number = 0; number < count; ++number) list += names[number] + '\n';
    test::WriteFile(folder / ".hidden", list);
    return std::vector(names.begin() + count, names.end());
  };
  const std::vector first_shown = hiding(10);
  const OpenCounter opens(folder / ".hidden");
  Start();
  std::vector<std::string> first, second, third;
  int first_reads = -1, second_reads = -1, third_reads = -1;
  on_dialog_ = [&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    opens.Take();
    first = ListingOf(files, folder, 30);
    first_reads = opens.Take();
    hiding(25);
    opens.Take();
    ListingOf(files, home_.path(), 4);
    second = ListingOf(files, folder, 15);
    second_reads = opens.Take();
    hiding(0);
    opens.Take();
    ListingOf(files, home_.path(), 4);
    third = ListingOf(files, folder, 40);
    third_reads = opens.Take();
  };
  Click(controls().Btn_찾기);
  // Besides the filter, the dialog's icons may open the file once a listing, to learn its type from its first bytes.
  // They do it in a thread of their own, so on a busy machine such an open may come late, in the next listing. Read
  // for each row, the list would be opened some 40 times a listing.
  const auto once = testing::AllOf(testing::Ge(1), testing::Le(4));
  EXPECT_THAT(first, UnorderedElementsAreArray(first_shown));
  EXPECT_THAT(first_reads, once);
  EXPECT_THAT(second, UnorderedElementsAreArray(names.begin() + 25, names.end()));
  EXPECT_THAT(second_reads, once);
  EXPECT_THAT(third, UnorderedElementsAreArray(names));
  EXPECT_THAT(third_reads, once);
}

TEST_F(WindowTest, APageThatNoProgramOpensIsNamedForOpeningByHand) {
  settings().Write("Web", "Host", "www.example.org");
  test::WriteFile(program_folder_ / "사용방법.htm", "");
  const fs::path opener = home_ / "bin/xdg-open";
  const std::string help =
      "Sollimark|warning|도움말을 열 수 없습니다. 이 파일을 열 프로그램이 없습니다.\n"
      "웹 브라우저를 실행하고 다음 파일을 여세요.\n" +
      (program_folder_ / "사용방법.htm").string();
  const std::string board =
      "Sollimark|warning|홈페이지를 열 수 없습니다. 웹 페이지를 열 프로그램이 없습니다.\n"
      "웹 브라우저를 실행하고 주소 창에 다음 주소를 입력하세요.\n"
      "http://www.example.org/license/comuser/comp/comp_bbs.asp?qna_cd=comp4";
  Start();
  // What the user meets until the window has heard the opener's end, which it listens for until then.
  const auto answered = [this] {
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_->findChildren<QSocketNotifier*>().isEmpty(); }));
    return TakeDialogs();
  };

  // A found program: the opener ends well, and nothing is said.
  Click(controls().Btn_도움말);
  EXPECT_EQ(TakeOpened(), program_folder_ / "사용방법.htm");
  EXPECT_THAT(answered(), testing::IsEmpty());

  test::WriteFile(opener, "#!/bin/sh\nexit 3\n");
  Click(controls().Btn_도움말);
  EXPECT_THAT(answered(), testing::ElementsAre(help));
  menus().mnu질문답변->trigger();
  EXPECT_THAT(answered(), testing::ElementsAre(board));

  fs::remove(opener);
  menus().mnu사용방법->trigger();
  EXPECT_THAT(answered(), testing::ElementsAre(help));
}

class ScaledDialogTest : public WindowTest, public testing::WithParamInterface<const char*> {
 protected:
  ScaledDialogTest() : WindowTest(GetParam()) {}
};

TEST_P(ScaledDialogTest, ThePlacesShowTheHomeAndTheDesktopWithTheirWholeNames) {
  const fs::path desktop = home_ / "바탕 화면";
  fs::create_directory(desktop);
  test::WriteFile(home_ / ".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/바탕 화면\"\n");
  Start();
  std::vector<std::string> names;
  on_dialog_ = [&](QDialog& dialog) {
    const auto* places = dialog.findChild<QListView*>("sidebar");
    for (int row = 0; row < places->model()->rowCount(); ++row) {
      const QModelIndex place = places->model()->index(row, 0);
      names.push_back(place.data().toString().toStdString());
      EXPECT_LE(places->sizeHintForIndex(place).width(), places->viewport()->width()) << names.back();
    }
    EXPECT_EQ(places->horizontalScrollBar()->maximum(), 0);
  };
  Click(controls().Btn_찾기);
  EXPECT_THAT(names, testing::ElementsAre("컴퓨터", home_.path().filename(), "바탕 화면"));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledDialogTest, testing::Values("1", "1.25", "1.5", "2"));

}  // namespace
}  // namespace shell
