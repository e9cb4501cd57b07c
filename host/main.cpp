#include "host/HostCommands.h"

int main(int argc, char** argv) { return vorda::host::RunHostCommand(argc, argv); }
