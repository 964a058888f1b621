#pragma once

// Writes the current picture as Cap\Cap<n>.pcx with the first free n. A failure leaves no file.
bool SaveScreenshotPcx();
