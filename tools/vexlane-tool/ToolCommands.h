#pragma once

// Each command reads the arguments after its own name (argv[0] is the command's name) and returns
// the process exit code.
int RunSaveCommand(int argc, char** argv);
int RunRunCommand(int argc, char** argv);
int RunContentCommand(int argc, char** argv);
int RunBattleCommand(int argc, char** argv);
int RunPlayCommand(int argc, char** argv);
int RunReplayCommand(int argc, char** argv);
int RunReportCommand(int argc, char** argv);
