// What DOCVIEW_TRACE asks for: everything, the commands, or nothing, and a value it does not
// know is said so and traces nothing.
#include <gtest/gtest.h>

#include "platform/ui/command_ids.h"
#include "platform/ui/message_trace.h"
#include "platform/ui/messages.h"

namespace {
using message_trace::Level;

TEST(MessageTrace, TheVariableAsksForEverythingTheCommandsOrNothing)
{
    const struct {
        const char* value;
        Level level;
    } cases[] = {
        {nullptr, Level::off},
        {"", Level::off},
        {"0", Level::off},
        {"1", Level::all},
        {"commands", Level::commands},
        {"yes", Level::off},
        {"Commands", Level::off},
    };
    for (const auto& each : cases)
        EXPECT_EQ(message_trace::LevelOf(each.value), each.level)
            << (each.value ? each.value : "unset");
}

TEST(MessageTrace, NamesComeFromTheHeaders)
{
    EXPECT_STREQ(message_trace::MessageName(WM_CHAR), "WM_CHAR");
    EXPECT_STREQ(message_trace::MessageName(0x7FFF), "");
    EXPECT_STREQ(message_trace::CommandName(ID_FILE_SAVE), "ID_FILE_SAVE");
    EXPECT_STREQ(message_trace::CommandName(ID_FILE_MRU_FILE1 + 3), "ID_FILE_MRU_FILE4");
    EXPECT_STREQ(message_trace::CommandName(40000), "");
}
}  // namespace
