/*
 * Completes a folder of nine price tables and answers whether the set is whole or present at all.
 * The table types are listed once, in SetTables, and each question is a fold over that list, so
 * all three entry points work on the same file names and record sizes. Completion creates a file
 * only where nothing is at its name, then measures what is there. The shortfalls gather in one
 * TankaSetGaps, from which the result is drawn.
 */
#include "data/tanka_set.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "data/tanka_common.h"
#include "data/tanka_directz14.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_kikaison14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_liner14.h"
#include "data/tanka_sakkou14.h"
#include "data/tanka_supply14.h"

namespace {

template <typename T>
bool HasFullFile(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path path = TankaFilePath(folder, T::kFileName);
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    auto size = std::filesystem::file_size(path, ec);
    return !ec && size == std::uintmax_t(T::kRecordSize);
}

template <typename T>
bool HasFile(const std::string& folder) {
    return platform::FileExists(TankaFilePath(folder, T::kFileName));
}

// Creates the table's file with its built-in prices when nothing is at its
// name, and notes what is left undone.
template <typename T>
void CompleteOne(const std::string& folder, TankaSetGaps& gaps) {
    const std::string path = TankaFilePath(folder, T::kFileName);
    struct stat st {};
    // lstat does not follow links, so a link that leads nowhere counts as present and ends up in
    // notWhole instead of being replaced.
    if (::lstat(path.c_str(), &st) != 0) {
        // Nothing there to read: the table holds its built-in prices.
        T table(FALSE, folder);
        const std::vector<std::uint8_t> bytes = table.RecordBytes();
        platform::WriteFailure why = platform::WriteFailure::None;
        if (!platform::CreateFileWhole(path, bytes.data(), bytes.size(), &why) &&
            why != platform::WriteFailure::Exists) {  // else made by another run meanwhile
            gaps.notCreated.push_back(path);
            return;
        }
    }
    // Reached for old files, for one just created and for one another run made first, so each is
    // measured the same way.
    if (!HasFullFile<T>(folder)) gaps.notWhole.push_back(path);
}

template <typename... T>
struct Tables {
    static bool AllFull(const std::string& folder) { return (HasFullFile<T>(folder) && ...); }
    static bool Any(const std::string& folder) { return (HasFile<T>(folder) || ...); }
    // The comma fold runs left to right and goes on after a table that fails, whereas the && and
    // || folds above stop early.
    static void Complete(const std::string& folder, TankaSetGaps& gaps) { (CompleteOne<T>(folder, gaps), ...); }
};

// The nine tables in the order of the set's completion.
using SetTables = Tables<CNVTankaDirectZ14, CNVTankaHKou14, CNVTankaJinken14, CNVTankaKani14, CNVTankaKikaiSon14,
                         CNVTankaKoukan14, CNVTankaLiner14, CNVTankaSakkou14, CNVTankaSupply14>;

}  // namespace

BOOL WriteTankaSet(const std::string& folder, TankaSetGaps* gaps) {
    TankaSetGaps found;
    if (!folder.empty() && platform::FolderExists(folder)) SetTables::Complete(folder, found);
    // Empty gap lists alone prove nothing, as they are also empty when Complete was skipped; hence
    // the second test of the folder.
    const bool whole =
        !folder.empty() && platform::FolderExists(folder) && found.notCreated.empty() && found.notWhole.empty();
    if (gaps) *gaps = std::move(found);
    return whole ? TRUE : FALSE;
}

BOOL IsWholeTankaSet(const std::string& folder) { return !folder.empty() && SetTables::AllFull(folder) ? TRUE : FALSE; }

BOOL HoldsTankaFiles(const std::string& folder) { return !folder.empty() && SetTables::Any(folder) ? TRUE : FALSE; }
