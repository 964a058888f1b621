#include "sample/game.h"

int main(int, char** argv)
{
    sample::WriteGame(argv[2]);
}
