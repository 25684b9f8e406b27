#pragma once
// Makes every game behaviour known to reflection, so scenes, bindings and scripts can name them.

void registerGameTypes();
