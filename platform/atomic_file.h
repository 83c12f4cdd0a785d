#pragma once
// Writing a small file the program keeps (a saved game, the settings) so
// that a reader sees either the old file or the new one, never a part: the
// text goes to a new file beside it, is flushed to the disk and renamed
// over the old name. Links are not followed: when the folder itself or the
// file is a symbolic link the write fails and leaves both alone.
#include <string>
#include <string_view>

namespace platform {

// Creates `folder` and the missing folders above it (mode 0700 for the new
// ones); true when it exists afterwards as a folder that is not a link.
bool MakeFolders(const std::string& folder, std::string& why);

// Replaces folder/name with `text`. False, with a short reason, when the
// folder is missing or a link, the old file is not a regular file, or a
// write fails; the old file is then untouched and no new file is left over.
bool ReplaceFileAtomically(const std::string& folder, const std::string& name, std::string_view text,
                           std::string& why);

}  // namespace platform
