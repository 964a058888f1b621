#pragma once

#include "platform/device_caps.h"

#include <string>

// The text of the capability report: Big5, each line ended by CR LF.
std::string CapsReportFile(const DeviceCaps& caps);
