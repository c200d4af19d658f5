// Makes the window's font, Tahoma, available where the system does not know it.
#pragma once

// Registers the Tahoma of the Wine fonts package when fontconfig has no Tahoma of its own;
// without either, fontconfig's substitute is used. Returns whether a Tahoma is available.
bool ensureTahoma();
