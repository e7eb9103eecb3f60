// The entry point hands the command line to the class library's main routine.
#include "platform/ui/winapp.h"

int main(int argc, char* argv[])
{
    return RunApplication(argc, argv);
}
