/*
 * Enters the program and returns ServerMain's result as the exit code.
 */
#include "server/ServerMain.h"

int main(int argc, char** argv)
{
    return Orvik::Server::ServerMain(argc, argv);
}
