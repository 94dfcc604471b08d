// The print forms (".gfm") of the data folder. They are installed with the
// module, in the folder "Mavo" beside the module's own file (the build's
// bin/Mavo, or bin/Mavo under the install prefix); a data folder elsewhere
// is completed from that installed copy.
#pragma once

#include <string>

// The installed copy of the forms; empty when the module's file cannot be
// found.
std::string InstalledFormsFolder();

// Copies every form of the installed copy that the data folder lacks into
// it (the data folder is made when missing). A form already in the data
// folder is the user's and is never replaced. Nothing happens when the
// installed copy is not there or is the data folder itself. Returns the
// number of forms copied.
int CompleteDataFolderForms(const std::string& installed = InstalledFormsFolder());
