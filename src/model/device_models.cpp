/*
 * Builds the model table from UTF-8 source rows. The first call to DeviceModelTable converts every
 * text to CP1251, once, into a function-local static. DeviceModel and FamilyToModel both read that
 * converted table. Row n holds model n, so the array index doubles as the model number.
 */
#include "model/device_models.h"

#include <string_view>

#include "text/cp1251.h"

namespace zorvel::model {
namespace {

// A model row as written in source: texts in UTF-8, converted once on first use.
struct DeviceSourceRow {
    ModelNumber number;
    std::uint32_t signature;
    std::string_view family, menuText, code, title, registryKey, shortId;
};

// The signature of rows 0 and 25, which stand for no model.
constexpr std::uint32_t kNoSignature = 0xFFFFFFFF;

// Rows must stay ordered by number, because lookups index this array by model number. Several
// models share one family name or short id, and models 15..19 share one signature.
constexpr std::array<DeviceSourceRow, kDeviceModelRowCount> kDeviceSource{{
    {0, kNoSignature, "", "", "", "", "Software\\Quorla\\", ""},
    {1, 0x00010404, "Зорвел-F01", "Зорвел-M01", "M01", "Прибор Зорвел-M01", "Software\\Quorla\\M01",
     "M01"},
    {2, 0x00011404, "Зорвел-F01", "Зорвел-M02", "M02", "Прибор Зорвел-M02", "Software\\Quorla\\M02",
     "M02"},
    {3, 0x00031404, "Зорвел-F03", "Зорвел-M03", "M03", "Прибор Зорвел-M03", "Software\\Quorla\\M03",
     "M03"},
    {4, 0x00031408, "Зорвел-F03", "Зорвел-M04", "M04", "Прибор Зорвел-M04", "Software\\Quorla\\M04",
     "M04"},
    {5, 0x00031410, "Зорвел-F03", "Зорвел-M05", "M05", "Прибор Зорвел-M05", "Software\\Quorla\\M05",
     "M05"},
    {6, 0x00131404, "Зорвел-F03", "Зорвел-M06", "M06", "Прибор Зорвел-M06", "Software\\Quorla\\M06",
     "M06"},
    {7, 0x00131408, "Зорвел-F03", "Зорвел-M07", "M07", "Прибор Зорвел-M07", "Software\\Quorla\\M07",
     "M07"},
    {8, 0x00131410, "Зорвел-F03", "Зорвел-M08", "M08", "Прибор Зорвел-M08", "Software\\Quorla\\M08",
     "M08"},
    {9, 0x000B1410, "Зорвел-F09", "Зорвел-M09", "M09", "Прибор Зорвел-M09", "Software\\Quorla\\M09",
     "M09"},
    {10, 0x00021104, "Зорвел-F10", "Зорвел-M10", "M10", "Прибор Зорвел-M10",
     "Software\\Quorla\\M10", "M10"},
    {11, 0x00011104, "Зорвел-F10", "Зорвел-M11", "M11", "Прибор Зорвел-M11",
     "Software\\Quorla\\M11", "M10"},
    {12, 0x00231104, "Зорвел-F10", "Зорвел-M12", "M12", "Прибор Зорвел-M12",
     "Software\\Quorla\\M12", "M10"},
    {13, 0x00271104, "Зорвел-F10", "Зорвел-M13", "M13", "Прибор Зорвел-M13",
     "Software\\Quorla\\M13", "M10"},
    {14, 0x00431104, "Зорвел-F10", "Зорвел-M14", "M14", "Прибор Зорвел-M14",
     "Software\\Quorla\\M14", "M10"},
    {15, 0x00011004, "Зорвел-M15", "Зорвел-M15", "M15", "Прибор Зорвел-M15",
     "Software\\Quorla\\M15", "M15"},
    {16, 0x00011004, "Зорвел-M15", "Зорвел-M16", "M16", "Прибор Зорвел-M16",
     "Software\\Quorla\\M16", "M16"},
    {17, 0x00011004, "Зорвел-F17", "Зорвел-M17", "M17", "Прибор Зорвел-M17",
     "Software\\Quorla\\M17", "M17"},
    {18, 0x00011004, "Зорвел-M18", "Зорвел-M18", "M18", "Прибор Зорвел-M18",
     "Software\\Quorla\\M18", "M18"},
    {19, 0x00011004, "Зорвел-M18", "Зорвел-M19", "M19", "Прибор Зорвел-M19",
     "Software\\Quorla\\M19", "M19"},
    {20, 0x0001100E, "Зорвел-M20", "Зорвел-M20", "M20", "Прибор Зорвел-M20",
     "Software\\Quorla\\M20", "M20"},
    {21, 0x00011105, "Зорвел-F21", "Зорвел-M21", "M21", "Прибор Зорвел-M21",
     "Software\\Quorla\\M21", "M21"},
    {22, 0x00001404, "Зорвел-F22", "Зорвел-M22", "M22", "Прибор Зорвел-M22",
     "Software\\Quorla\\M22", "M22"},
    {23, 0x00001408, "Зорвел-F23", "Зорвел-M23", "M23", "Прибор Зорвел-M23",
     "Software\\Quorla\\M23", "M23"},
    {24, 0x00001410, "Зорвел-F24", "Зорвел-M24", "M24", "Прибор Зорвел-M24",
     "Software\\Quorla\\M24", "M24"},
    {25, kNoSignature, "", "", "", "", "", ""},
    {26, 0, "", "", "", "", "", ""},
}};

std::string Cp1251(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

}  // namespace

const std::array<TDeviceImage, kDeviceModelRowCount>& DeviceModelTable() {
    // A static initialised by a lambda: the language runs the initialisation only once, on the
    // first call, even if first calls come in concurrently, and every later call returns the same
    // array.
    static const std::array<TDeviceImage, kDeviceModelRowCount> table = [] {
        std::array<TDeviceImage, kDeviceModelRowCount> rows{};
        for (int n = 0; n < kDeviceModelRowCount; ++n) {
            const DeviceSourceRow& s = kDeviceSource[n];
            // Number and signature are copied unchanged; each of the six texts goes through the
            // CP1251 conversion.
            rows[n] = TDeviceImage{
                s.number,       s.signature,     Cp1251(s.family),      Cp1251(s.menuText),
                Cp1251(s.code), Cp1251(s.title), Cp1251(s.registryKey), Cp1251(s.shortId)};
        }
        return rows;
    }();
    return table;
}

const TDeviceImage& DeviceModel(ModelNumber n) {
    // Any n from 27 up to 255, the largest value of the byte type, falls back to row 25, which has
    // no texts.
    return DeviceModelTable()[n < kDeviceModelRowCount ? n : kCurrentOrNoModel];
}

ModelNumber FamilyToModel(std::string_view cp1251Text) {
    // The alias and its target are converted and upper-cased once, on first use, the same way as
    // the input, so both sides are compared in the same form.
    static const std::string alias = text::UpperCp1251(Cp1251("Зорвел-RK"));
    static const std::string aliasFamily = text::UpperCp1251(Cp1251("Зорвел-M15"));
    std::string wanted = text::UpperCp1251(text::Trim(cp1251Text));
    if (wanted == alias)
        wanted = aliasFamily;
    // The scan ends at kLastModel, so rows 25 and 26 never match. The ascending order makes the
    // first model of a shared family win: the family name of models 1 and 2 gives 1, and that of
    // models 10..14 gives 10.
    for (ModelNumber n = 0; n <= kLastModel; ++n) {
        // Row families are trimmed and upper-cased again on every comparison; the results are not
        // cached.
        if (wanted == text::UpperCp1251(text::Trim(DeviceModelTable()[n].Family)))
            return n;
    }
    return kCurrentOrNoModel;
}

}  // namespace zorvel::model
