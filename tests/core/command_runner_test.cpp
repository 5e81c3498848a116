// SPDX-License-Identifier: GPL-3.0-or-later
// add, list and delete carried out on the alarm files of a data folder.
#include "core/commands/command_runner.h"
#include "core/commands/file_alarm_book.h"
#include "core/model/alarm_files.h"

#include "core/store_test_env.h"

#include <gtest/gtest.h>

namespace {
// Each test gets a fresh data folder, a clock standing at noon and a runner working on real files.
// Commands go in as words and pass through the parser, as they would from a terminal.
class CommandRunnerTest : public testing::Test
{
protected:
    CommandOutput Run(const std::vector<std::string>& words)
    {
        const ParsedCommand parsed = parseCommandLine(words);
        // EXPECT is used because ASSERT cannot leave a function that returns a value. The next
        // line therefore has to handle a failed parse itself, and returns exit code 2 with the
        // parser's message.
        EXPECT_TRUE(parsed.command) << parsed.error;
        return parsed.command ? runner.Run(*parsed.command) : CommandOutput{2, {}, parsed.error, {}};
    }
    // `add` prints the new id on the first line of its output, which is what this cuts out.
    std::string Id(const std::vector<std::string>& words)
    {
        const CommandOutput out = Run(words);
        EXPECT_EQ(out.exitCode, 0) << out.error;
        return out.out.substr(0, out.out.find('\n'));
    }

    // The order of these members matters: the book is built from the options and clock of env, and
    // the runner from the book and the presetting.
    StoreTestEnv env{DateTime(2027, 1, 4, 12, 0, 0)}; // a Monday
    AlarmPresetting presetting;
    FileAlarmBook book{*env.options, env.clock};
    CommandRunner runner{book, presetting, env.clock};
};

TEST_F(CommandRunnerTest, AddWritesTheFileOfItsKindAndListFindsItById)
{
    // A dated alarm goes to the file named after its day, repeating ones to one common file.
    const std::string once = Id({"add", "13:30", "--text", "Dentist", "--date", "2027-01-05"});
    const std::string daily = Id({"add", "07:00", "--daily", "--text", "Pills"});
    EXPECT_EQ(once.substr(0, 9), "20270105-");
    EXPECT_EQ(daily.substr(0, 2), "p-");
    EXPECT_TRUE(std::filesystem::exists(env.Path("BA_2027_01_05.alm")));
    EXPECT_TRUE(std::filesystem::exists(env.Path(AlarmFiles::kPeriodicalFileName)));

    const CommandOutput all = Run({"list", "--json"});
    EXPECT_NE(all.out.find("\"id\":\"" + once + "\""), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("\"id\":\"" + daily + "\""), std::string::npos) << all.out;
    // The daily alarm's time has passed today: it is done for today, and keeps its id.
    EXPECT_NE(all.out.find("\"kind\":\"daily\",\"interval\":1,\"weekdays\":[],\"monthDay\":null,"
                           "\"fromMonthEnd\":false,\"until\":null,\"count\":null,\"done\":true"),
              std::string::npos)
        << all.out;
    // The daily alarm would ring on that day too, but a list by date shows dated alarms only.
    EXPECT_EQ(Run({"list", "--date", "2027-01-06"}).out, "No alarms.\n");
    EXPECT_EQ(Run({"list", "--periodical"}).out.find("Dentist"), std::string::npos);
}

TEST_F(CommandRunnerTest, DeleteRemovesExactlyTheAlarmNamed)
{
    const std::string first = Id({"add", "13:30", "--text", "Tea"});
    const std::string copy = Id({"add", "13:30", "--text", "Tea"});
    // The two alarms are equal in every setting, so only the suffix tells them apart.
    EXPECT_EQ(copy, first + "-2");
    const std::string other = Id({"add", "14:00", "--text", "Walk"});

    EXPECT_EQ(Run({"delete", other}).exitCode, 0);
    const CommandOutput left = Run({"list", "--date", "2027-01-04"});
    EXPECT_EQ(left.out.find("Walk"), std::string::npos) << left.out;
    EXPECT_NE(left.out.find(first), std::string::npos) << left.out;

    // The id is already used up, so deleting it again must fail with exit code 1 rather than pass
    // quietly or hit another alarm.
    const CommandOutput missing = Run({"delete", other});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.error.find("no alarm has the id"), std::string::npos);
}

TEST_F(CommandRunnerTest, FailuresChangeNothing)
{
    // The clock says 12:00, so 11:00 today is over. The refusal must come before anything is
    // written, hence the check that the day's file does not exist.
    const CommandOutput past = Run({"add", "11:00"});
    EXPECT_EQ(past.exitCode, 1);
    EXPECT_NE(past.error.find("has already passed"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(env.Path("BA_2027_01_04.alm")));

    // A data folder that cannot be written: a file stands where its folder would be.
    env.options->dataFolder = env.Path("blocked/inner/");
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // command runs.
    std::ofstream(env.Path("blocked")) << "not a folder";
    // The book was built before the folder changed, so this result depends on it seeing the new
    // path in the shared options.
    const CommandOutput unwritable = Run({"add", "13:00"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.error.find("could not be written"), std::string::npos);
}
} // namespace
