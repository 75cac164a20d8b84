#include "platform/engine/Backend.h"

#include <gtest/gtest.h>

namespace
{
// What the screens get from the device in a headless run: links are not opened (the caller
// logs them) and the clipboard is the run's own.
TEST(HeadlessAnswers, LinksStayClosedAndTheClipboardIsTheRunsOwn)
{
    Platform::HeadlessBackend backend;
    EXPECT_FALSE(backend.OpenUrl("https://example.org/"));
    EXPECT_EQ(backend.ClipboardText(), "");
    backend.SetClipboardText("100001");
    EXPECT_EQ(backend.ClipboardText(), "100001");
}
} // namespace
