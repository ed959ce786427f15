# Stand-ins for the presentation packages the game dresses from code: UI particles, the shine
# effect, the particle-text effect and the virtual camera. Headless, they keep what they were told.
tv_area(NAME SdkPresentation DIR Sdk/Presentation DEPS Engine)
