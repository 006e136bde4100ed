#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/current_model.h"

// The device model table: names, settings keys and file signatures of the models.
namespace zorvel::model {

// One row of the model table; texts are CP1251. Rows 0, 25 and 26 carry no texts except row 0's
// RegistryKey (the base settings key of the program).
struct TDeviceImage {
    ModelNumber Number;
    std::uint32_t Signature;  // which parameters a file of the model holds (see the detector)
    std::string Family;       // first line of an encrypted file; shared by several models
    std::string MenuText;     // model menu item, print title, key reference file name
    std::string Code;         // empty: not offered in the model menu nor the settings dialog
    std::string Title;        // main window caption part
    std::string RegistryKey;  // per-model settings key
    std::string ShortId;      // default prefix of saved file names
};

inline constexpr int kDeviceModelRowCount = 27;

// Rows 0..26; row n describes model n.
const std::array<TDeviceImage, kDeviceModelRowCount>& DeviceModelTable();

// Row n of the model table; any n above 26 gives row kCurrentOrNoModel (no texts).
const TDeviceImage& DeviceModel(ModelNumber n);

// The model whose family name is the text (trimmed, compared in CP1251 upper case; the alias
// "Зорвел-RK" stands for the family "Зорвел-M15"). The first model of a shared family wins; an
// empty text gives 0, an unknown one kCurrentOrNoModel. Callers take 0 and 25 alike as no model.
ModelNumber FamilyToModel(std::string_view cp1251Text);

}  // namespace zorvel::model
