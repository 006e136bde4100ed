/*
 * Builds captions and lookups for radio sensors and radio keys from the yr and yp parameters;
 * sensor slots are numbered 1 to 192.
 */
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/options/option_tables.h"

namespace zorvel::model {
namespace {

constexpr int kRadioSensorSlots = 192;
constexpr int kRadioFobType = 10002;
constexpr int kNoSensorType = 0;

}  // namespace

std::string T_ComDevice_Config::RadioSensorCaption(int i) const {
    // Only the low byte of yr value 2 selects the type. Sensor 0 and model 17 show the bare type,
    // and other cases get a prefix such as "12:".
    const std::string& type = RadioTypeText(ParamNum(cmd::yr, i, 2) & 0xFF);
    if (i == 0 || model_ == 17)
        return type;
    return std::to_string(i) + ":" + type;
}

int T_ComDevice_Config::NthRegisteredRadioSensor(int n) const {
    int seen = 0;
    for (int i = 1; i <= kRadioSensorSlots; ++i) {
        if (ParamNum(cmd::yr, i, 1) != 0 && ++seen == n)
            return i;
    }
    return 0;
}

std::string T_ComDevice_Config::RadioKeyCaption(int i) const {
    // Only models 9, 17 and 20 give radio keys a caption.
    if (model_ != 9 && model_ != 17 && model_ != 20)
        return {};
    const int sensor = ParamNum(cmd::yp, i, 1);
    // Without yr, a key with any sensor number shows the fob type, and a key without one shows the
    // no-sensor type.
    if (!HasParam(cmd::yr))
        return RadioTypeText(sensor != 0 ? kRadioFobType : kNoSensorType);
    return RadioSensorCaption(sensor);
}

bool T_ComDevice_Config::RadioSensorFitsLoop(int loopCode, int i) const {
    // Sensor 0 fits every loop code.
    return i == 0 || RadioCompatible(loopCode, ParamNum(cmd::yr, i, 2) & 0xFF);
}

}  // namespace zorvel::model
