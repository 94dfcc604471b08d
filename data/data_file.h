// Tables stored as one fixed-size record in a file of their own.
//
// A leaf table describes its record in Layout(), field after field in file
// order; loading fills the defaults and reads the file over them (whole fields
// only), saving writes the whole record atomically. A unit-price table is a
// leaf of CNVTankaLeaf (data/tanka_common.h), which gives Load and Save and
// the file's path in the set folder:
//
//   class CNVTankaFoo14 : public CNVTankaLeaf<CNVTankaFoo14> {
//   public:
//       static constexpr int kRecordSize = 28;
//       static constexpr const char* kFileName = "Foo14.TNK";
//       explicit CNVTankaFoo14(BOOL write, const std::string& folder = TankaFolder());
//       ~CNVTankaFoo14() override;    // Save()
//       std::int32_t m_nFirst;        // offset 0: "<its name on the page>"
//       ...
//   protected:
//       void SetDefaults() override;  // the record's built-in values
//       void Layout(platform::RecordIO& io) override;
//   };
//
//   CNVTankaFoo14::CNVTankaFoo14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) {
//       Load();
//   }
//   void CNVTankaFoo14::Layout(platform::RecordIO& io) {
//       io.I32(m_nFirst);
//       ...
//   }
#pragma once

#include <string>
#include <vector>

#include "platform/core/record_io.h"
#include "platform/core/types.h"

class CNVDataFile {
public:
    explicit CNVDataFile(BOOL write) : m_bWrite(write) {}
    virtual ~CNVDataFile() = default;
    CNVDataFile(const CNVDataFile&) = delete;
    CNVDataFile& operator=(const CNVDataFile&) = delete;

    const std::string& GetPath() const { return m_strPath; }
    int GetSize() const { return m_nSize; }
    BOOL IsWritable() const { return m_bWrite; }
    // The record as it would be written (m_nSize bytes).
    std::vector<std::uint8_t> RecordBytes();

protected:
    // Reads at most m_nSize bytes of the file over the record; a field that
    // the file does not hold whole keeps its value. FALSE when the path is
    // empty or the file cannot be opened (the record is unchanged).
    BOOL Read();
    // In place of Load() for a table of source's type: takes source's path
    // and size, the defaults, then source's record field by field, as reading
    // the file would have given them (no file is read).
    void CopyRecord(const CNVDataFile& source);
    // Writes the whole record: FALSE at once when not writable, when the path
    // is empty or when the write fails (the old file then stays whole).
    BOOL Write();
    virtual void SetDefaults() {}
    // The record's fields in file order; their sizes add up to m_nSize.
    virtual void Layout(platform::RecordIO& io) = 0;

    std::string m_strPath;
    int m_nSize = 0;
    BOOL m_bWrite;
};

// Productivity tables in the data folder.
class CNVBugaFile : public CNVDataFile {
public:
    explicit CNVBugaFile(BOOL write) : CNVDataFile(write) { CNVBugaFile::SetDefaults(); }

    // The data folder's path of a file name.
    static std::string MakeBugaPath(const std::string& name);

    signed char m_cNoIndex = -1;  // a class or row search that finds nothing
    double m_dNoValue = -1.0;     // a productivity value that does not apply

protected:
    void SetDefaults() override {
        m_cNoIndex = -1;
        m_dNoValue = -1.0;
    }
};

// Unit-price tables in the unit-price set folder named by the profile.
class CNVTankaFile : public CNVDataFile {
public:
    explicit CNVTankaFile(BOOL write) : CNVDataFile(write) { CNVTankaFile::SetDefaults(); }

    // The unit-price set folder in use: the profile's "Path" / "MavoPath"
    // value, read anew at every call.
    static std::string TankaFolder();
    // The set folder's path of a file name; "" when no set folder is named,
    // so that nothing is read or written.
    static std::string MakeTankaPath(const std::string& name);

    virtual int GetNoData() const { return m_nNoData; }
    virtual signed char GetNoIndex() const { return m_cNoIndex; }
    virtual int GetNoData2() const { return m_nNoData2; }
    virtual int GetNoData3() const { return m_nNoData3; }

    int m_nNoData = -1;
    signed char m_cNoIndex = -1;
    int m_nNoData2 = -1;
    int m_nNoData3 = -1;

protected:
    void SetDefaults() override {
        m_nNoData = -1;
        m_cNoIndex = -1;
        m_nNoData2 = -1;
        m_nNoData3 = -1;
    }
};

// Tables that are saved by their destructors cannot answer whether the save
// worked. Every failed write of a writable table is therefore noted here (the
// path, or the file's name where no set folder was named), so that a caller
// that can tell the user, such as an editor closing with OK, takes the list
// after its saves. The list belongs to the calling thread.
std::vector<std::string> TakeFailedWrites();

// Profile section and key of the unit-price set folder in use.
inline constexpr const char* kProfileSectionPath = "Path";
inline constexpr const char* kProfileKeyMavoPath = "MavoPath";
