# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for tsumugi_demo_assets_core.
