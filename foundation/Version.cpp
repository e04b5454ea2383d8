// The game library's build stamp placeholder; removed once the foundation holds sources.
