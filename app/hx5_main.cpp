// The program's entry: the one application object and the framework's main.
#include "app/CHX5App.h"

CHX5App theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
