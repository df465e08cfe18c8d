/*
 * Sets the standard streams to bytes before the conversion command runs.
 */
#include "cli/convert_command.h"
#include "cli/platform.h"

int main(int argc, char** argv) {
    velkaro::cli::UseBinaryStreams();
    return velkaro::cli::RunConvert(velkaro::cli::ReadArguments(argc, argv));
}
