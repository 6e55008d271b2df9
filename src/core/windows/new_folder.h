#pragma once

namespace platform {
class DirListBox;
class Prompts;
} // namespace platform

namespace core {

// Asks for a folder name, makes that folder inside the folder list's folder and opens it in
// the list; a folder that cannot be made is reported and the list is left as it was.
void AskNewFolder(platform::Prompts& prompts, platform::DirListBox& folders);

} // namespace core
