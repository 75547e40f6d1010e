// Linked into every program of a sanitized build.

/// Graphics and sound drivers keep some memory until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libEGL\nleak:libLLVM\nleak:_dri.so\nleak:libopenal\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Keeps drivers loaded, since what an unloaded one still held would look like a leak from nowhere.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
