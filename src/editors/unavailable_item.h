#pragma once

#include <QString>

// Why a list item cannot be chosen: the hint a disabled item shows beside the list.
namespace zorvel::editors {

enum class Unavailable {
    LoopTypeForSensor,  // loop types: the loop's radio sensor cannot serve the type
    PatrolLoopOnly,     // loop types: the patrol type belongs to one loop
    LoopTypeFixed,      // loop types: the loop's type cannot be changed
    SensorForLoopType,  // radio sensors of a loop: the sensor cannot serve the loop's type
    NotARadioFob,       // radio sensors of a key: the sensor is not a fob
    SmsModeOfModel,     // SMS sending modes the model's file cannot carry
    EventGroupOfModel,  // SMS event groups the model's file cannot carry
    PartitionOfModel,   // SMS partitions the model's file cannot carry
    KeyOfModel,         // SMS-K keys the model's file cannot carry
};

// The user's text of the reason.
QString UnavailableText(Unavailable why);

}  // namespace zorvel::editors
