#pragma once
// The main window's "Risk…" command (Ctrl+R): it shows the risk window, made on first use, which
// reads the main window's inputs each time it runs.
namespace ventaro {

class TForm1;

void AddRiskCommand(TForm1& window);

}  // namespace ventaro
