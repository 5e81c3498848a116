// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar files without the calendar module: the user is told, and nothing is written or added.
#include "core/commands/command_runner.h"
#include "core/commands/file_alarm_book.h"
#include "platform/calendar_module.h"

#include "core/store_test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

// The tests run from a folder of their own, with no calendar module beside them.
TEST(CalendarModule, WithoutTheModuleNoCalendarFileIsWrittenOrReadAndTheUserIsTold)
{
    StoreTestEnv env{DateTime(2027, 1, 5, 12, 0, 0)};
    AlarmPresetting presetting;
    FileAlarmBook book{*env.options, env.clock};
    CommandRunner runner{book, presetting, env.clock};
    Command command;
    command.file = (env.folder / "alarms.ics").string();

    command.kind = CommandKind::ExportIcs;
    const CommandOutput exported = RunExportIcs(runner, command, env.clock);
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_EQ(exported.error.rfind("cannot read or write calendar files: ", 0), 0u) << exported.error;
    EXPECT_FALSE(std::filesystem::exists(command.file));

    command.kind = CommandKind::ImportIcs;
    const std::size_t before = book.Periodicals().size() + book.DatedAlarms(std::nullopt).size();
    const CommandOutput imported = RunImportIcs(book, command, presetting, env.clock, CalendarSafeFolders());
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_FALSE(imported.error.empty());
    EXPECT_TRUE(IcsFileActions(command.file, presetting, env.clock, CalendarSafeFolders()).empty());
    EXPECT_EQ(book.Periodicals().size() + book.DatedAlarms(std::nullopt).size(), before);
}
