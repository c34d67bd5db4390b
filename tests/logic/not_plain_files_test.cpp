// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A records file or a picture that is not a plain file (a named pipe, a folder, a device) fails
// at once as a file that cannot be opened. Each case runs in a child that a hang cannot keep.
#include "app/lumora.h"
#include "game/commands.h"
#include "logic/in_child.h"
#include "support/fake_platform.h"
#include "support/play_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace lumora {
namespace {

using testing::FakeProgram;
using testing::PlayFolder;

struct NotPlainCase {
    const char* what;
    void (*make)(const std::filesystem::path& at);
};

class NotAPlainFile : public ::testing::TestWithParam<NotPlainCase> {
protected:
    // The play folder with the file at `path` replaced by the case's kind of entry; what the
    // program reports when `act` runs after start-up.
    static std::string errorsWith(const char* path, const std::function<void(Lumora&)>& act)
    {
        PlayFolder folder;
        folder.remove(path);
        GetParam().make(folder.path(path));
        return testing::runInChild(
            [&] {
                FakeProgram program;
                program.app.startUp();
                program.app.dispatch([&] { act(program.app); });
                std::string errors;
                for (const std::string& error : program.platform.errors)
                    errors += error + "|";
                return errors;
            },
            10);
    }
};

TEST_P(NotAPlainFile, asARecordsFileFailsAtStartUpAsOneThatCannotBeOpened)
{
    EXPECT_EQ(errorsWith("source\\1.txt", [](Lumora&) {}), "Cannot open file source\\1.txt.|");
}

TEST_P(NotAPlainFile, asAPictureFailsTheDealAsOneThatCannotBeOpened)
{
    EXPECT_EQ(errorsWith("pictures\\5.bmp", [](Lumora& app) { form1::Button1Click(app); }),
              "Cannot open file pictures\\5.bmp.|");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAPlainFile,
    ::testing::Values(
        NotPlainCase{"named_pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        NotPlainCase{"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        NotPlainCase{"device", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }}),
    [](const ::testing::TestParamInfo<NotPlainCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace lumora
