// The run hash's part over the save files: their names and bytes, whatever order the folder lists them in.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../../../App/RunHash.h"

namespace {

namespace fs = std::filesystem;

class RunHashFilesTest : public ::testing::Test {
protected:
    // The process ID keeps test programs running at the same time apart, and the removal clears
    // what an earlier process with the same ID may have left.
    RunHashFilesTest() : dir(fs::temp_directory_path() / ("tv-runhash-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
    }
    ~RunHashFilesTest() override {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A folder holding the files, written in the order given.
    fs::path Folder(const std::string& name,
                    std::initializer_list<std::pair<const char*, const char*>> files) {
        const fs::path folder = dir / name;
        for (const auto& [file, bytes] : files) {
            // Names such as `save/A.save` include a folder, and opening a stream does not create
            // one.
            fs::create_directories((folder / file).parent_path());
            std::ofstream(folder / file, std::ios::binary) << bytes;
        }
        return folder;
    }
    static std::string Of(const fs::path& folder) {
        RunHash hash;
        hash.AddFiles(folder);
        return hash.Line();
    }

    fs::path dir;
};

TEST_F(RunHashFilesTest, NamesAndBytesCountButNotTheOrderTheFilesWereWrittenIn) {
    const std::string base = Of(Folder("base", {{"save/A.save", "one"}, {"save/B.save", "two"}}));
    // The two folders also differ in their own name, so equality shows that only paths below the
    // folder given are hashed.
    EXPECT_EQ(Of(Folder("reversed", {{"save/B.save", "two"}, {"save/A.save", "one"}})), base);
    const struct {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> files;
    } changed[] = {
        {"a byte", {{"save/A.save", "onE"}, {"save/B.save", "two"}}},
        {"a name", {{"save/A.save", "one"}, {"save/C.save", "two"}}},
        {"a folder", {{"save/A.save", "one"}, {"other/B.save", "two"}}},
        {"bytes moved between files", {{"save/A.save", "onet"}, {"save/B.save", "wo"}}},
        {"a file more", {{"save/A.save", "one"}, {"save/B.save", "two"}, {"save/C.save", ""}}},
    };
    int n = 0;
    // In the case of moved bytes, `onet` + `wo` and `one` + `two` both join to `onetwo`, so a hash
    // of the contents merely run together would not tell them apart. The added C.save is empty, so
    // only its name can change the result.
    for (const auto& c : changed) {
        EXPECT_NE(Of(Folder("changed-" + std::to_string(n++), c.files)), base) << c.what;
    }
    // A folder that does not exist adds nothing and raises no error.
    EXPECT_EQ(Of(dir / "missing"), RunHash().Line());
    EXPECT_EQ(base.rfind("Run hash ", 0), 0u);
    EXPECT_EQ(base.size(), std::string("Run hash ").size() + 16);
}

} // namespace
