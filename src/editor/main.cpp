/*
 * Hands the arguments to CStartup::run and returns its exit code.
 */
#include "window/cstartup.h"

int main(int argc, char **argv)
{
    return CStartup::run(argc, argv);
}
