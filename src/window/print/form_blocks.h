#pragma once

#include <string>

#include "model/com_device_config.h"
#include "window/print/form_block.h"
#include "window/print/form_options.h"
#include "window/print/print_table.h"
#include "window/shell_kit.h"

// The content of the blocks of the printed form, in the order the form places them. Values come
// from the configuration through its accessors; texts are CP1251.
namespace zorvel::window::print {

using model::T_ComDevice_Config;

// 1: the header line; empty for a model without `gi`.
std::string HeaderLine(const T_ComDevice_Config& config);
// 2: the file key line.
FormBlock FileKeyBlock(const T_ComDevice_Config& config, const PrintOptions& options);
// 3: the device table and the SIM table beside it.
RTable DeviceTable(const T_ComDevice_Config& config, const PrintOptions& options);
RTable SimTable(const T_ComDevice_Config& config);
// 4: "Сигнализация и индикация:" and "Общие параметры:".
RTable SignalTable(const T_ComDevice_Config& config);
RTable CommonTable(const T_ComDevice_Config& config);
// 4a, for a model with `pe`: "Режимы работы:" and the untitled table beside it.
RTable ModesTable(const T_ComDevice_Config& config);
RTable ModesSideTable(const T_ComDevice_Config& config);
// 5: SNMP.
RTable SnmpTable(const T_ComDevice_Config& config);
// 6: exit delays of the partitions.
RTable ExitDelayTable(const T_ComDevice_Config& config);
// 7: loops with the lines below.
FormBlock LoopsBlock(const T_ComDevice_Config& config);
// 8: relays with the lines below.
FormBlock RelaysBlock(const T_ComDevice_Config& config);
// 9: SMS by keys and the SMS table beside it.
RTable SmsKeysTable(const T_ComDevice_Config& config);
RTable SmsTable(const T_ComDevice_Config& config);
// 10: GSM dialing with two lines below.
FormBlock DialingBlock(const T_ComDevice_Config& config);
// 11: IP/UDP and the connection timing beside it.
RTable IpTable(const T_ComDevice_Config& config, const PrintOptions& options);
RTable SessionTable(const T_ComDevice_Config& config);
// 12: GPRS.
RTable GprsTable(const T_ComDevice_Config& config, const PrintOptions& options);
// 13: local network, then Ethernet.
RTable LanTable(const T_ComDevice_Config& config);
RTable EthernetTable(const T_ComDevice_Config& config);
// 14: Wi-Fi.
RTable WifiTable(const T_ComDevice_Config& config, const PrintOptions& options);
// 15: RS-485.
RTable Rs485Table(const T_ComDevice_Config& config);
// 16: radio channel.
RTable RadioTable(const T_ComDevice_Config& config);
// 17: software update.
RTable UpdateTable(const T_ComDevice_Config& config);

}  // namespace zorvel::window::print
