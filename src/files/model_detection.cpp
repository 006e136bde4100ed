/*
 * Detects a device model from which parameters a configuration text holds. The text is read into a
 * configuration built for the detection model, the keys present are packed into a 32-bit
 * signature, and the model table is searched for an equal one. Models 15 to 20 are then told apart
 * by the device type `vc`.
 */
#include "files/model_detection.h"

#include <cstdint>

#include "files/config_reader.h"
#include "files/file_blocks.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/device_models.h"

namespace zorvel::files {
namespace {

using model::ModelNumber;
using model::T_ComDevice_Config;
namespace cmd = model::cmd;

// Which parameters the text holds, in the bit layout of the model table's signatures.
std::uint32_t Signature(const T_ComDevice_Config& config) {
    const auto last = [&](std::uint8_t c) {
        return static_cast<std::uint32_t>(config.LastPresentPosition(c));
    };
    const auto bit = [&](std::uint8_t c, int position) {
        return config.FirstPresent(c) ? std::uint32_t{1} << position : 0;
    };
    // The two values are added, not ORed: if LastPresentPosition gives 3 for lm and 2 for rm, s
    // starts as 3 + 2 * 256 = 515.
    std::uint32_t s = last(cmd::lm) + (last(cmd::rm) << 8);
    s |= bit(cmd::sm, 16) | bit(cmd::ie, 17) | bit(cmd::ws, 18) | bit(cmd::yl, 19);
    if (config.FirstPresent(cmd::ez) || config.FirstPresent(cmd::yz))
        s |= std::uint32_t{1} << 12;
    s += last(cmd::mr) << 20;
    s |= bit(cmd::rl, 22);
    return s;
}

// Models 15 to 20 share a signature; the device type `vc` names the model.
ModelNumber ModelOfDeviceType(int deviceType, ModelNumber model) {
    switch (deviceType) {
        case 17:
            return 15;
        case 18:
        case 22:
        case 23:
        case 29:
            return 17;
        case 19:
            return 18;
        case 20:
            return 20;
        case 21:
        case 25:
        case 27:
        case 28:
            return 16;
        case 26:
            return 19;
        default:
            return model;
    }
}

}  // namespace

ModelNumber DetectModelFromText(std::string_view text, ModelNumber fallback) {
    // Kept between calls: a rebuild then reuses its storage.
    thread_local T_ComDevice_Config config(model::kDetectionModel);
    // Rebuilt on each call, so nothing read from an earlier text reaches this signature.
    config.Rebuild(model::kDetectionModel);
    model::T_ComDevice scratch;
    TLexPipe pipe;
    pipe.SetSource(std::string(text));
    ReadConfigText(scratch, pipe, config, model::kDetectionModel);

    const std::uint32_t signature = Signature(config);
    ModelNumber found = model::kCurrentOrNoModel;
    // The first model in table order with an equal signature wins; if none matches, found stays
    // kCurrentOrNoModel, which becomes fallback.
    for (ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        if (model::DeviceModel(m).Signature == signature) {
            found = m;
            break;
        }
    }
    if (found >= 15 && found <= 20) {
        // Takes the number of instance 0 of `vc`; a device type not named in the switch keeps the
        // matched model.
        found = ModelOfDeviceType(config.Instance(cmd::vc, 0).GetNum(1), found);
    }
    return found == model::kCurrentOrNoModel ? fallback : found;
}

ModelNumber DetectModelFromFile(const std::string& path) {
    return DetectModelFromText(ReadFileBlocks(path));
}

}  // namespace zorvel::files
