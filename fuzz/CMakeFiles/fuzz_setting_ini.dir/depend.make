# Empty dependencies file for fuzz_setting_ini.
# This may be replaced when dependencies are built.
