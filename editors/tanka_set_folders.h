// The unit-price sets on disk: a set is a sub-folder of the sets folder that
// holds the nine unit-price files. Copying and renaming never replace or
// half-write a set: a copy is made in a temporary folder beside the sets and
// renamed into place only when every file is there; neither replaces a
// folder that exists.
#pragma once

#include <string>
#include <vector>

namespace tanka_sets {

// The nine files of a complete set, in the order in which they are looked for.
extern const char* const kSetFiles[9];

// The longest name that a user gives a set, in UTF-16 units (as the name
// edit counts): every such name fits the 255 bytes that a file system
// takes for a folder name, a unit being at most three bytes of UTF-8.
inline constexpr int kSetNameLength = 85;

// A name of a folder inside the sets folder: not empty, no "/" or "\", no
// "..", not ".", no control characters; it cannot name anything outside the
// sets folder.
bool IsSetFolderName(const std::string& name);
// What is wrong with a name that the user gives a set.
enum class SetNameFault {
    None,
    Empty,
    // Not a set folder name, not valid UTF-8, or a control or format
    // character (such as U+202E, which makes a name display as another) or
    // a line break anywhere.
    BadCharacter,
    // A "." first: the name of a hidden folder, which the list would not
    // show for long (copies in progress are hidden that way).
    LeadingDot,
    // A blank (any Unicode space: ASCII, no-break, full-width, ...) at
    // either end, which would be easy to miss in the list and which the
    // profile would not keep as typed.
    BlankEnd,
    // More than kSetNameLength UTF-16 units.
    TooLong,
};
SetNameFault CheckSetName(const std::string& name);
// A name that the user may give a set: CheckSetName finds nothing wrong.
bool IsSafeSetName(const std::string& name);
// TRUE when all nine files are in the folder.
bool IsCompleteSet(const std::string& folder);
// The sub-folders of the sets folder, by name: real folders only, no links
// and no files (a copy in progress is left out); empty when the folder
// cannot be read.
std::vector<std::string> ListSetFolders(const std::string& setsFolder);
// Copies the files (not the sub-folders) of source into the new folder
// target, which must not exist. FALSE, with nothing left behind, when
// anything fails.
bool CopySetFolder(const std::string& source, const std::string& target);
// Renames a folder; FALSE when target exists or the rename fails.
bool RenameSetFolder(const std::string& from, const std::string& to);

}  // namespace tanka_sets
