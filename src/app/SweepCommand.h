#pragma once
// The "Sweep…" command (Ctrl+Shift+W): it shows the sweep window, made on first use, which reads
// the project through the host and opens a cell as the project through it.
namespace ventaro {

class ProjectHost;

void AddSweepCommand(ProjectHost& host);

}  // namespace ventaro
