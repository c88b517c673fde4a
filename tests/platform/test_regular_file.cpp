// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The bounded reader meets every kind of file a folder can hold: only a
// regular file within its cap is read, and nothing waits or reads past it.
#include "platform/RegularFile.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace {

using platform::FileProblem;

// Each row of Plants puts something (or nothing) at a path in a temporary folder, and the
// parameterized test reads that path twice: whole, with a cap of 16 bytes, and as a prefix of 8
// bytes. The problem and the byte count must match the row. Two further tests open names relative
// to a directory descriptor with O_NOFOLLOW, and let OpenOwnFolder make or refuse the last two
// folders of a path. The socket plant leaves its descriptor in the global BoundSocket, which
// TearDown closes once the reads are over.
constexpr size_t Cap = 16;

// The stream is a temporary, so it is flushed and closed when the statement ends, and the bytes
// are in the file before the caller reads it.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each plant is made at the path given; the socket stays bound while the
// case runs.
struct Plant {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // A plain function pointer takes only lambdas without captures, which is why the socket is
    // handed over through a global.
    void (*make)(const std::filesystem::path&);
    // What the whole read reports; the prefix read reports the same, except that TooLarge becomes
    // None.
    FileProblem problem;
    size_t bytes; // read when there is no problem
};

// -1 means that no socket is open.
int BoundSocket = -1;

// The sizes sit on both sides of the cap: 16 bytes are read, 17 give TooLarge with no bytes. Links
// are judged by what they lead to: /dev/zero is NotRegular, a dangling link is Missing, and one to
// a regular file is read.
const Plant Plants[] = {
    {"Fifo", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, FileProblem::NotRegular,
     0},
    {"DevZeroLink", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
     FileProblem::NotRegular, 0},
    {"Socket",
     [](const auto& p) {
         BoundSocket = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // Strictly less leaves room for the terminating zero that strcpy writes.
         ASSERT_LT(p.string().size(), sizeof address.sun_path);
         std::strcpy(address.sun_path, p.c_str());
         // Binding is what creates the socket's entry at the path.
         ASSERT_EQ(bind(BoundSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
     },
     FileProblem::NotRegular, 0},
    {"Folder", [](const auto& p) { std::filesystem::create_directory(p); }, FileProblem::NotRegular,
     0},
    {"Missing", [](const auto&) {}, FileProblem::Missing, 0},
    {"DanglingLink",
     [](const auto& p) { std::filesystem::create_symlink("/nonexistent-dir/file", p); },
     FileProblem::Missing, 0},
    {"Empty", [](const auto& p) { Write(p, ""); }, FileProblem::None, 0},
    {"ExactlyTheCap", [](const auto& p) { Write(p, std::string(Cap, 'a')); }, FileProblem::None,
     Cap},
    {"OneOverTheCap", [](const auto& p) { Write(p, std::string(Cap + 1, 'a')); },
     FileProblem::TooLarge, 0},
    {"SparseGigabyte",
     [](const auto& p) { std::filesystem::resize_file((Write(p, "x"), p), 1ull << 30); },
     FileProblem::TooLarge, 0},
    {"LinkToARegularFile",
     [](const auto& p) {
         // The target lies beside the link under a longer name, so the path being read is the link
         // itself; "named" gives the 5 bytes expected.
         Write(p.string() + ".target", "named");
         std::filesystem::create_symlink(p.string() + ".target", p);
     },
     FileProblem::None, 5},
};

class ReadingAPlant : public ::testing::TestWithParam<Plant> {
  protected:
    TempFolder folder;
    // Going back to -1 matters because the next case may open no socket, and closing the old
    // number again could hit a descriptor that now belongs to something else.
    void TearDown() override {
        if (BoundSocket >= 0) close(BoundSocket);
        BoundSocket = -1;
    }
};

TEST_P(ReadingAPlant, ReadsOnlyARegularFileWithinItsCap) {
    const Plant& plant = GetParam();
    const auto path = folder.Path() / "file";
    plant.make(path);

    const platform::FileRead whole = platform::ReadRegularFile(path.string(), Cap);
    EXPECT_EQ(whole.problem, plant.problem);
    // Checked for refusals too: they must come back with no bytes at all.
    EXPECT_EQ(whole.bytes.size(), plant.bytes);

    // The first bytes of a file of any size; the same refusals otherwise.
    const platform::FileRead prefix = platform::ReadRegularPrefix(path.string(), 8);
    // A prefix has no upper limit on the file's size, so the 17-byte file and the sparse gigabyte
    // both succeed here.
    const bool onlyTooLarge = plant.problem == FileProblem::TooLarge;
    EXPECT_EQ(prefix.problem, onlyTooLarge ? FileProblem::None : plant.problem);
    if (prefix.Ok()) {
        // TooLarge rows carry 0 in the table, so their 8 is given directly. The others yield the
        // smaller of their size and 8: 0 for Empty, 5 for the link, 8 for ExactlyTheCap.
        EXPECT_EQ(prefix.bytes.size(), onlyTooLarge ? 8 : std::min<size_t>(plant.bytes, 8));
    }
}

INSTANTIATE_TEST_SUITE_P(Plants, ReadingAPlant, ::testing::ValuesIn(Plants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegularFile, NoFollowRefusesAnyLink) {
    TempFolder folder;
    Write(folder.Path() / "score", "12345678");
    std::filesystem::create_symlink(folder.Path() / "score", folder.Path() / "link");
    const int dir = open(folder.Str().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    // The link's target is a regular file that opens on the next line, so the refusal is owed to
    // the link alone.
    EXPECT_EQ(platform::RegularFile("link", dir, O_NOFOLLOW).Problem(), FileProblem::NotRegular);
    EXPECT_TRUE(platform::RegularFile("score", dir, O_NOFOLLOW).Open());
    close(dir);
}

// The game's own folders (the last two of the path here) are made when
// missing, and a link or a file in the place of one is refused, with the
// folders it points to left as they are; a link above them is followed.
TEST(RegularFile, OwnFoldersAreMadeAndALinkInTheirPlaceIsRefused) {
    TempFolder top;
    // The links planted below point here, and its entries are counted at the end to show which
    // links were followed.
    const std::filesystem::path elsewhere = top.Path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    struct Case {
        const char* what;
        void (*plant)(const std::filesystem::path& top, const std::filesystem::path& elsewhere);
        std::string path;    // below top
        const char* refusal; // "" when opened
    } cases[] = {
        {"nothing there yet", [](const auto&, const auto&) {}, "a/data/game", ""},
        {"a link above the own folders",
         [](const auto& t, const auto& e) { std::filesystem::create_symlink(e, t / "b"); },
         "b/data/game", ""},
        {"the game's folder a link",
         [](const auto& t, const auto& e) {
             // Only the parent is made, leaving the last place free for the link.
             std::filesystem::create_directories(t / "c/data");
             std::filesystem::create_symlink(e, t / "c/data/game");
         },
         "c/data/game", "c/data/game is a symbolic link"},
        {"the data folder a link",
         [](const auto& t, const auto& e) {
             std::filesystem::create_directories(t / "d");
             std::filesystem::create_symlink(e, t / "d/data");
         },
         "d/data/game", "d/data is a symbolic link"},
        {"a file in the game's folder's place",
         [](const auto& t, const auto&) {
             std::filesystem::create_directories(t / "e/data");
             Write(t / "e/data/game", "x");
         },
         "e/data/game", "e/data/game is not a folder"},
    };
    // The cases share one top folder, so each works below its own first name, a to e, and none
    // finds what another left.
    for (const Case& c : cases) {
        c.plant(top.Path(), elsewhere);
        std::string error;
        bool refused = false;
        const int fd =
            platform::OpenOwnFolder((top.Path() / c.path).string(), 2, true, &error, &refused);
        if (*c.refusal == '\0') {
            EXPECT_GE(fd, 0) << c.what << ": " << error;
            // is_directory follows links, so b/data/game is found although it really lies in
            // elsewhere.
            EXPECT_TRUE(std::filesystem::is_directory(top.Path() / c.path)) << c.what;
        } else {
            EXPECT_LT(fd, 0) << c.what;
            EXPECT_TRUE(refused) << c.what;
            // Only a part of the message is compared, since the temporary folder's path differs
            // from run to run.
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.what << ": " << error;
        }
        if (fd >= 0) close(fd);
    }
    // The iterator does not descend, so elsewhere/data from case b counts as one entry. Had the
    // data link of case d been followed, elsewhere/game would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere),
                            std::filesystem::directory_iterator()),
              1)
        << "only the followed link above the own folders made anything there";
}

} // namespace
