#pragma once

#include <string>
#include <string_view>

// The stored forms of the console servers' addresses and of the texts that the pages show with
// "." where the file holds ",": a "." would end the value in the file.
namespace zorvel::files {

// "a,b" is shown as "a.b".
std::string DottedShown(std::string_view stored);
// "a.b" is stored as "a,b".
std::string DottedStored(std::string_view shown);

// A DNS name as stored: without blanks at its ends, "." as ",".
std::string DnsStored(std::string_view shown);

// The address edit's text, four groups of digits joined by ".", as stored: each group padded
// with "0" on the left to three digits, joined by "," (192,168,001,010); a missing group is 000.
std::string IpStored(std::string_view shown);
// A stored address as the address edit shows it (192.168.001.010; 000.000.000.000 when empty).
std::string IpShown(std::string_view stored);
// Every group of the address, as its edit would store it, lies within 0..255.
bool IpInRange(std::string_view stored);
// The address, as its edit would store it, is 000,000,000,000.
bool IpIsZero(std::string_view stored);

// A server address is an IP address when it is empty or four groups of one to three digits
// joined by ","; anything else, digits-only names included, is a DNS name.
bool IsServerIp(std::string_view stored);

}  // namespace zorvel::files
