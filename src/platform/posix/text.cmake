# target_sources(platform_posix PRIVATE ...)
