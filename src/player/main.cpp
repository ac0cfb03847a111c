/*
 * Starts the player and returns its result as exit code.
 */
#include "cplayer.h"

int main(int argc, char **argv)
{
    return CPlayer::run(argc, argv);
}
