#pragma once

namespace testsupport {

class ScriptedPrompts;

// Each prompt shows a real modal dialog over the active window and closes it, so the
// window that asked loses and regains activation as it does under a real file dialog.
// It is active again once the test lets events run (e.g. QTest::qWaitFor).
void coverPromptsWithDialogs(ScriptedPrompts& prompts);

} // namespace testsupport
